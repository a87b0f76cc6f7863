# Builds everything for 32-bit Windows with MinGW-w64. The -posix compilers:
# the default thread model's libstdc++ has no std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
# A plug-in DLL loaded by full path does not find DLLs beside it, so libgcc,
# libstdc++ and winpthread are linked in: every program and DLL imports
# Windows' own DLLs only.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
# Libraries and headers come from the libraries scripts/libs cross-builds
# and from MinGW-w64's tree; programs and CMake packages from the build
# machine. The scripts that build with this file name the folder, as a
# variable or in the environment; for this tree's own project the script is
# asked, which answers the folder of this tree's options (building it when it
# is missing), so that trees with other options never share one. Other
# projects (the Linux build's Windows conformance program, GoogleTest) need
# none. try_compile's projects read this file again and are handed the folder.
if(NOT PLACE_LIBS_PREFIX)
  set(PLACE_LIBS_PREFIX "$ENV{PLACE_LIBS_PREFIX}")
endif()
get_filename_component(place_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT PLACE_LIBS_PREFIX AND CMAKE_SOURCE_DIR STREQUAL place_root)
  execute_process(COMMAND ${place_root}/scripts/libs windows
                  OUTPUT_VARIABLE PLACE_LIBS_PREFIX RESULT_VARIABLE libs_result
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT libs_result EQUAL 0 OR NOT EXISTS "${PLACE_LIBS_PREFIX}/VERSIONS")
    message(FATAL_ERROR "scripts/libs windows did not build the Windows libraries")
  endif()
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PLACE_LIBS_PREFIX)
set(CMAKE_FIND_ROOT_PATH ${PLACE_LIBS_PREFIX} /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} "${PLACE_LIBS_PREFIX}/lib/pkgconfig:/usr/i686-w64-mingw32/lib/pkgconfig")
