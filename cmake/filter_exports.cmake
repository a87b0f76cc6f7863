# SPDX-License-Identifier: GPL-2.0-or-later
# add_filter_exports(target)
#
# Makes a filter library of target: named like the host expects it
# (pixplace.so, pixplace.dll) and exporting FilterEntry and nothing else. On
# Linux a linker version script hides every other symbol; on Windows a .def
# file exports the stdcall function under its plain name, and the headers
# say a GUI subsystem DLL for FILTER_WINDOWS_VERSION.
include_guard(GLOBAL)

set(FILTER_EXPORTS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/filter_exports.map)
set(FILTER_EXPORTS_DEF ${CMAKE_CURRENT_LIST_DIR}/filter_exports.def)
# The oldest Windows the filter DLLs load on: Vista, whose system DLLs are the
# first to offer all they import (GetTickCount64, _makepath_s, _splitpath_s).
# windows_imports/ lists each system DLL's functions they may import.
set(FILTER_WINDOWS_VERSION 6.0)
set(FILTER_WINDOWS_IMPORTS ${CMAKE_CURRENT_LIST_DIR}/windows_imports)

function(add_filter_exports target)
  if(WIN32)
    target_sources(${target} PRIVATE ${FILTER_EXPORTS_DEF})
    set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".dll")
    string(REPLACE "." ";" version "${FILTER_WINDOWS_VERSION}")
    list(GET version 0 major)
    list(GET version 1 minor)
    target_link_options(${target} PRIVATE -Wl,--subsystem,windows:${FILTER_WINDOWS_VERSION}
      -Wl,--major-os-version,${major} -Wl,--minor-os-version,${minor})
    # The linker's map beside the DLL names every archive linked in, which
    # the package's notices must cover.
    target_link_options(${target} PRIVATE -Wl,-Map=$<TARGET_FILE_DIR:${target}>/${target}.map)
  else()
    set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".so"
      LINK_DEPENDS ${FILTER_EXPORTS_SCRIPT})
    target_link_options(${target} PRIVATE -Wl,--version-script=${FILTER_EXPORTS_SCRIPT}
      -Wl,--no-undefined)
  endif()
endfunction()

# add_filter_exports_test(target)
#
# On Windows: a test that reads the built DLL's headers with objdump and
# checks it is PE32 for i386 and a GUI subsystem DLL for
# FILTER_WINDOWS_VERSION, exports FilterEntry alone and imports only
# functions that Windows' own DLLs of that version offer, as listed in
# FILTER_WINDOWS_IMPORTS, since a plug-in loaded by full path finds no other.
function(add_filter_exports_test target)
  find_program(PE_OBJDUMP i686-w64-mingw32-objdump REQUIRED)
  add_test(NAME ${target}.dll_exports_and_imports
           COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${PE_OBJDUMP} -DLIBRARY=$<TARGET_FILE:${target}>
                   -DWINDOWS_VERSION=${FILTER_WINDOWS_VERSION}
                   -DALLOWED_IMPORTS=${FILTER_WINDOWS_IMPORTS}
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_filter_dll.cmake)
  # The same check with lists that lack GetTickCount64, which Windows offers
  # from Vista on, must name it.
  set(lacking ${CMAKE_CURRENT_BINARY_DIR}/${target}_imports_lacking_vista)
  file(GLOB lists ${FILTER_WINDOWS_IMPORTS}/*.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lists})
  file(COPY ${lists} DESTINATION ${lacking})
  file(STRINGS ${FILTER_WINDOWS_IMPORTS}/KERNEL32.txt kernel32)
  list(REMOVE_ITEM kernel32 GetTickCount64)
  list(JOIN kernel32 "\n" kernel32)
  file(WRITE ${lacking}/KERNEL32.txt "${kernel32}\n")
  add_test(NAME ${target}.dll_import_check_names_an_unlisted_import
           COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${PE_OBJDUMP} -DLIBRARY=$<TARGET_FILE:${target}>
                   -DWINDOWS_VERSION=${FILTER_WINDOWS_VERSION} -DALLOWED_IMPORTS=${lacking}
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_filter_dll.cmake)
  set_tests_properties(${target}.dll_import_check_names_an_unlisted_import PROPERTIES
    PASS_REGULAR_EXPRESSION "KERNEL32.dll GetTickCount64, which is not in KERNEL32.txt")
endfunction()
