// The Win32 API of the target. On Windows the platform's own headers and
// import libraries; on Linux our stand-in, platform/win32. Whatever differs
// between the two is settled here, so the filters' code includes this header
// and nothing else of either.
#pragma once

#ifdef _WIN32
// Keeps out the headers whose macros rename our members, such as commdlg.h's
// FindText; multimedia files and common controls are included on their own.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <mmsystem.h>
#include <commctrl.h>
// The run-time library's path functions, which the stand-in declares with
// the rest.
#include <stdlib.h>
#else
#include "windows.h"
#endif
