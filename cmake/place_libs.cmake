# PLACE_LIBS_PREFIX: the folder of the libraries scripts/libs builds for the
# target, cairo and pixman on Linux, every library on Windows (where the
# toolchain file has asked for it already). The script answers the folder of
# this tree's own options and builds it when it is missing.
include_guard(GLOBAL)

if(WIN32)
  if(NOT PLACE_LIBS_PREFIX)
    message(FATAL_ERROR "the toolchain file named no folder of the Windows libraries")
  endif()
else()
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/libs linux-i386
                  OUTPUT_VARIABLE PLACE_LIBS_PREFIX RESULT_VARIABLE libs_result
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT libs_result EQUAL 0 OR NOT EXISTS "${PLACE_LIBS_PREFIX}/VERSIONS")
    message(FATAL_ERROR "scripts/libs linux-i386 did not build cairo and pixman")
  endif()
endif()
message(STATUS "Libraries built from source: ${PLACE_LIBS_PREFIX}")

# pkg-config's answers, and the libraries found through them, stay in the
# cache from one configure to the next: when the folder is another, they are
# asked again rather than pointing into the old one.
if(NOT PLACE_LIBS_PREFIX STREQUAL PLACE_LIBS_PREFIX_CONFIGURED)
  get_property(cached DIRECTORY PROPERTY CACHE_VARIABLES)
  foreach(name IN LISTS cached)
    if(name MATCHES "^(__pkg_config_checked_|pkgcfg_lib_)")
      unset(${name} CACHE)
    endif()
  endforeach()
  set(PLACE_LIBS_PREFIX_CONFIGURED ${PLACE_LIBS_PREFIX} CACHE INTERNAL
      "The folder pkg-config's cached answers point into")
endif()
