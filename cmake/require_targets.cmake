# SPDX-License-Identifier: GPL-2.0-or-later
# require_targets(target...)
#
# The targets this folder's component stands on, defined by components added
# before it. One that is missing stops the configure step with a message
# that names it, instead of leaving the component out or the name to the
# linker.
include_guard(GLOBAL)

function(require_targets)
  file(RELATIVE_PATH component ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(target ${ARGN})
    if(NOT TARGET ${target})
      message(FATAL_ERROR "${component} needs the target ${target}, which no component added "
                          "before it defines: add the component that builds it to the list "
                          "in CMakeLists.txt, ahead of ${component}")
    endif()
  endforeach()
endfunction()
