# add_filter_exports(target)
#
# Makes a filter library of target: named like the host expects it
# (pixplace.so, pixplace.dll) and exporting FilterEntry and nothing else. On
# Linux a linker version script hides every other symbol; on Windows a .def
# file exports the stdcall function under its plain name.
include_guard(GLOBAL)

set(FILTER_EXPORTS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/filter_exports.map)
set(FILTER_EXPORTS_DEF ${CMAKE_CURRENT_LIST_DIR}/filter_exports.def)

function(add_filter_exports target)
  if(WIN32)
    target_sources(${target} PRIVATE ${FILTER_EXPORTS_DEF})
    set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".dll")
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
# checks it is PE32 for i386, exports FilterEntry alone and imports only
# Windows' own DLLs, since a plug-in loaded by full path finds no other.
function(add_filter_exports_test target)
  find_program(PE_OBJDUMP i686-w64-mingw32-objdump REQUIRED)
  add_test(NAME ${target}.dll_exports_and_imports
           COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${PE_OBJDUMP} -DLIBRARY=$<TARGET_FILE:${target}>
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_filter_dll.cmake)
endfunction()
