# SPDX-License-Identifier: GPL-2.0-or-later
# cmake -DOBJDUMP=objdump -DLIBRARY=filter.dll -DFUNCTION=name -P check_import_absent.cmake
#
# Fails when LIBRARY imports a function whose name starts with FUNCTION.
execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT dump MATCHES "DLL Name: ")
  message(FATAL_ERROR "${OBJDUMP} -p ${LIBRARY} gave no import table")
endif()
# The import table lists one "hint name" line per function.
if(dump MATCHES "\n[ \t]+[0-9a-f]+[ \t]+[0-9]+[ \t]+(${FUNCTION}[A-Za-z0-9_]*)")
  message(FATAL_ERROR "${LIBRARY} imports ${CMAKE_MATCH_1}")
endif()
