// SPDX-License-Identifier: GPL-2.0-or-later
// Basic types of our Win32 subset, as the filters and the host use them.
// Sizes follow the 32-bit platform: pointers and handles take 4 bytes.
#pragma once

#include <stdint.h>

#ifndef __cplusplus
#include <assert.h>  // static_assert in C11
#endif

#define WINAPI __attribute__((stdcall))
#define CALLBACK __attribute__((stdcall))

#ifndef MAX_PATH
#define MAX_PATH 260
#endif

typedef int32_t BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t UINT;
typedef char CHAR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef uint32_t WPARAM;
typedef int32_t LPARAM;
typedef int32_t LRESULT;

typedef void* HANDLE;
typedef struct HWND__* HWND;
typedef struct HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef struct HRSRC__* HRSRC;
typedef void* HGLOBAL;
typedef struct HMMIO__* HMMIO;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

typedef struct tagRECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
} RECT, *LPRECT;
typedef const RECT* LPCRECT;

typedef struct tagPOINT {
  LONG x;
  LONG y;
} POINT, *LPPOINT;

static_assert(sizeof(void*) == 4, "the filter interface is a 32-bit binary interface");
static_assert(sizeof(RECT) == 16, "RECT is four int32");
