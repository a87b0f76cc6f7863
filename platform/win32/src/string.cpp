// String functions.
#include <string.h>

#include "windows.h"

// Counts the bytes before the terminating zero; null gives 0, since strlen must not receive it.
int WINAPI lstrlenA(LPCSTR text) { return text ? (int)strlen(text) : 0; }
