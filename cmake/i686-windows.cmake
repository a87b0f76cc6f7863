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
# Libraries and headers come from the libraries scripts/windows-libs
# cross-builds and from MinGW-w64's tree; programs and CMake packages from
# the build machine.
set(WINDOWS_LIBS_PREFIX "$ENV{HOME}/.cache/place-windows-libs/windows" CACHE PATH
    "Where scripts/windows-libs installed the cross-built libraries")
set(CMAKE_FIND_ROOT_PATH ${WINDOWS_LIBS_PREFIX} /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} "${WINDOWS_LIBS_PREFIX}/lib/pkgconfig:/usr/i686-w64-mingw32/lib/pkgconfig")
