# SPDX-License-Identifier: GPL-2.0-or-later
# add_rc_resources(target script.rc [include folders...])
#
# On Linux: compiles a resource script with the mingw resource compiler into
# the binary .res format and links those bytes into the target as a
# read-only allocated ELF section named .rsrc, where the Win32 subset's
# resource functions find them through the module handle. The section is the .res image unchanged:
#   objcopy -O binary --only-section=.rsrc lib.so out.res
# gives it back. The script is preprocessed by the C compiler with
# RC_INVOKED defined; its own folder, the Win32 subset's include folder and
# the folders named after the script are on the include path. The .res
# file's path is kept in the target property RC_RES_FILE.
include_guard(GLOBAL)

# On Windows the script is compiled into an object whose resource section
# the linker makes the binary's own, as Windows expects it.
if(WIN32)
  function(add_rc_resources target script)
    target_sources(${target} PRIVATE ${script})
    if(ARGN)
      set_property(SOURCE ${script} APPEND PROPERTY INCLUDE_DIRECTORIES ${ARGN})
    endif()
  endfunction()
  return()
endif()

find_program(WINDRES_EXECUTABLE i686-w64-mingw32-windres REQUIRED)

function(add_rc_resources target script)
  get_filename_component(script_path ${script} ABSOLUTE)
  get_filename_component(script_dir ${script_path} DIRECTORY)
  get_filename_component(script_name ${script_path} NAME_WE)
  set(res ${CMAKE_CURRENT_BINARY_DIR}/${target}_${script_name}.res)
  set(obj ${CMAKE_CURRENT_BINARY_DIR}/${target}_${script_name}_rsrc.o)
  set(dep ${res}.d)
  set(includes)
  foreach(folder ${ARGN})
    list(APPEND includes -I ${folder})
  endforeach()
  # An empty stack note keeps the object from asking for an executable stack.
  set(empty ${CMAKE_BINARY_DIR}/rc_empty_section)
  file(TOUCH ${empty})
  add_custom_command(
    OUTPUT ${res}
    COMMAND ${WINDRES_EXECUTABLE} -O res
            --preprocessor=${CMAKE_C_COMPILER} --preprocessor-arg=-E --preprocessor-arg=-xc
            --preprocessor-arg=-DRC_INVOKED --preprocessor-arg=-MD
            --preprocessor-arg=-MT${res} --preprocessor-arg=-MF${dep}
            -I ${script_dir} -I ${PROJECT_SOURCE_DIR}/platform/win32_standin/include ${includes}
            -i ${script_path} -o ${res}
    DEPENDS ${script_path}
    DEPFILE ${dep}
    COMMENT "Compiling resources ${script}"
    VERBATIM)
  # The .res bytes become the section's contents; the symbols objcopy makes
  # for the input file are dropped, so nothing is exported.
  add_custom_command(
    OUTPUT ${obj}
    COMMAND ${CMAKE_OBJCOPY} -I binary -O elf32-i386 -B i386
            --rename-section .data=.rsrc,alloc,load,readonly,data,contents
            --set-section-alignment .data=4
            --add-section .note.GNU-stack=${empty}
            --set-section-flags .note.GNU-stack=contents,readonly
            --strip-all ${res} ${obj}
    DEPENDS ${res}
    VERBATIM)
  target_sources(${target} PRIVATE ${obj})
  set_target_properties(${target} PROPERTIES RC_RES_FILE ${res})
endfunction()
