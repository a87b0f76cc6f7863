// SPDX-License-Identifier: GPL-2.0-or-later
// What every header of the class library shares.
#pragma once

#include "platform_win32.h"

#ifdef _WIN32
// On Windows the library is linked into each module that uses it, and the
// platform's headers name the character types.
#define AFX_API
#else
#define AFX_API __attribute__((visibility("default")))

typedef const char* LPCTSTR;
typedef char* LPTSTR;
typedef char TCHAR;
#endif
