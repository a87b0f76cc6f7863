# SPDX-License-Identifier: GPL-2.0-or-later
# cmake -DOBJDUMP=objdump -DLIBRARY=filter.dll -DWINDOWS_VERSION=6.0
#       -DALLOWED_IMPORTS=folder -P check_filter_dll.cmake
#
# Fails unless LIBRARY is a PE32 i386 DLL for the GUI subsystem that declares
# WINDOWS_VERSION as its subsystem and system version, whose one export is
# FilterEntry, and whose every import is a function named in ALLOWED_IMPORTS:
# one file per system DLL (KERNEL32.txt for KERNEL32.dll), one function a
# line, # for comments. A DLL without such a file is no DLL of Windows itself.
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${LIBRARY} failed")
endif()

if(NOT dump MATCHES "file format pei-i386")
  message(FATAL_ERROR "${LIBRARY} is not PE32 for i386")
endif()

if(NOT dump MATCHES "\nSubsystem\t+00000002\t")
  string(REGEX MATCH "\nSubsystem\t+([^\n]*)" subsystem "${dump}")
  message(FATAL_ERROR "${LIBRARY} is not for the GUI subsystem (2): ${CMAKE_MATCH_1}")
endif()
string(REPLACE "." ";" version "${WINDOWS_VERSION}")
list(GET version 0 major)
list(GET version 1 minor)
foreach(field Subsystem OSystem)
  if(NOT dump MATCHES "\nMajor${field}Version\t+${major}\n"
     OR NOT dump MATCHES "\nMinor${field}Version\t+${minor}\n")
    message(FATAL_ERROR "${LIBRARY} does not declare ${field} version ${WINDOWS_VERSION}")
  endif()
endforeach()
message(STATUS "GUI subsystem, Windows ${WINDOWS_VERSION}")

# The name table lists one "[ n] name" line per export.
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n([^\n]+\n)*" table "${dump}")
string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" entries "${table}")
if(NOT entries MATCHES "^\\[ *0\\] FilterEntry$")
  message(FATAL_ERROR "${LIBRARY} exports ${entries}, not FilterEntry alone")
endif()

# The import tables: a "DLL Name: name" line for each DLL, then one
# "vma hint name" line per function imported from it, up to the next line
# that starts with a letter.
string(FIND "${dump}" "\nThe Import Tables" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${LIBRARY}: no import table found in the output of ${OBJDUMP} -p")
endif()
string(SUBSTRING "${dump}" ${start} -1 imports)
string(REGEX MATCH "\nThe Import Tables[^\n]*\n([ \t][^\n]*\n|\n)*" imports "${imports}")
string(REGEX MATCHALL "[^\n]+" lines "${imports}")
set(faults "")
set(dll "")
set(known FALSE)
foreach(line ${lines})
  if(line MATCHES "^\tDLL Name: (.+)$")
    set(dll "${CMAKE_MATCH_1}")
    string(TOUPPER "${dll}" base)
    string(REGEX REPLACE "\\.DLL$" "" base "${base}")
    set(list_file "${ALLOWED_IMPORTS}/${base}.txt")
    set(known FALSE)
    if(EXISTS "${list_file}")
      file(STRINGS "${list_file}" allowed REGEX "^[^#]")
      set(known TRUE)
      message(STATUS "imports ${dll}")
    else()
      list(APPEND faults "${dll}, which is not a DLL of Windows itself")
    endif()
  elseif(NOT known)
    continue()
  elseif(line MATCHES "^\t[0-9a-f]+\t +[0-9]+ +([A-Za-z_][A-Za-z0-9_@]*)$")
    if(NOT CMAKE_MATCH_1 IN_LIST allowed)
      list(APPEND faults "${dll} ${CMAKE_MATCH_1}, which is not in ${base}.txt")
    endif()
  elseif(line MATCHES "^\t[0-9a-f]+\t")
    list(APPEND faults "${dll} by ordinal:${line}")
  endif()
endforeach()
if(dll STREQUAL "")
  message(FATAL_ERROR "${LIBRARY}: the import table names no DLL")
endif()
if(faults)
  string(REPLACE ";" "\n  " faults "${faults}")
  message(FATAL_ERROR "${LIBRARY} imports\n  ${faults}")
endif()
