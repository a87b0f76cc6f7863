# SPDX-License-Identifier: GPL-2.0-or-later
# The project's version, from the VERSION file at the top of the tree, which
# scripts/package reads too: PLACE_VERSION ("1.2.3") and its three numbers.
# place_version.h in the build folder gives them to resource scripts.
include_guard(GLOBAL)

set(PLACE_VERSION_FILE ${CMAKE_CURRENT_LIST_DIR}/../VERSION)
file(STRINGS ${PLACE_VERSION_FILE} PLACE_VERSION LIMIT_COUNT 1)
if(NOT PLACE_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "VERSION holds \"${PLACE_VERSION}\", not MAJOR.MINOR.PATCH")
endif()
set(PLACE_VERSION_MAJOR ${CMAKE_MATCH_1})
set(PLACE_VERSION_MINOR ${CMAKE_MATCH_2})
set(PLACE_VERSION_PATCH ${CMAKE_MATCH_3})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PLACE_VERSION_FILE})
set(PLACE_VERSION_INCLUDE_DIR ${CMAKE_BINARY_DIR}/version)
configure_file(${CMAKE_CURRENT_LIST_DIR}/place_version.h.in
               ${PLACE_VERSION_INCLUDE_DIR}/place_version.h @ONLY)
