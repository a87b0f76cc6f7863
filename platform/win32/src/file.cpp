// File functions.
#include <unistd.h>

#include "windows.h"

// Deletes a file by unlinking it; a null path gives FALSE.
BOOL WINAPI DeleteFileA(LPCSTR path) { return path && unlink(path) == 0; }
