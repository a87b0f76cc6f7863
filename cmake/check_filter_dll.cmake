# cmake -DOBJDUMP=objdump -DLIBRARY=filter.dll -P check_filter_dll.cmake
#
# Fails unless LIBRARY is a PE32 i386 DLL whose one export is FilterEntry and
# whose imports are all DLLs of Windows itself.
set(SYSTEM_DLLS KERNEL32.dll USER32.dll GDI32.dll WINMM.dll COMCTL32.dll ADVAPI32.dll
    msvcrt.dll SHELL32.dll OLE32.dll COMDLG32.dll MSIMG32.dll)

execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${LIBRARY} failed")
endif()

if(NOT dump MATCHES "file format pei-i386")
  message(FATAL_ERROR "${LIBRARY} is not PE32 for i386")
endif()

# The name table lists one "[ n] name" line per export.
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n([^\n]+\n)*" table "${dump}")
string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" entries "${table}")
if(NOT entries MATCHES "^\\[ *0\\] FilterEntry$")
  message(FATAL_ERROR "${LIBRARY} exports ${entries}, not FilterEntry alone")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
foreach(import ${imports})
  string(REPLACE "DLL Name: " "" name "${import}")
  string(TOUPPER "${name}" upper)
  set(known FALSE)
  foreach(dll ${SYSTEM_DLLS})
    string(TOUPPER "${dll}" system)
    if(upper STREQUAL system)
      set(known TRUE)
    endif()
  endforeach()
  if(NOT known)
    message(FATAL_ERROR "${LIBRARY} imports ${name}, which is not a DLL of Windows itself")
  endif()
  message(STATUS "imports ${name}")
endforeach()
