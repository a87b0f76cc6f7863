// What every header of the class library shares.
#pragma once

#include "windows.h"

#define AFX_API __attribute__((visibility("default")))

typedef const char* LPCTSTR;
typedef char* LPTSTR;
typedef char TCHAR;
