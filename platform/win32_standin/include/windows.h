// SPDX-License-Identifier: GPL-2.0-or-later
// Our Win32 subset for Linux: the calls the filters, the host and the tests
// make, with the platform's documented behaviour. Implemented in libwin32.so.
#pragma once

#include <stdarg.h>
#include <stddef.h>

#include "win32_types.h"

#define WIN32_API extern "C" __attribute__((visibility("default")))

// Rectangles. Empty means right <= left or bottom <= top.
WIN32_API BOOL WINAPI CopyRect(LPRECT dst, LPCRECT src);
WIN32_API BOOL WINAPI IsRectEmpty(LPCRECT rect);
WIN32_API BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom);
WIN32_API BOOL WINAPI SetRectEmpty(LPRECT rect);
// Without overlap the result is all zero and the call returns FALSE.
WIN32_API BOOL WINAPI IntersectRect(LPRECT dst, LPCRECT a, LPCRECT b);

// a * b / c with a 64-bit intermediate, rounded to nearest with halves away
// from zero; -1 when c is 0 or the result lies outside -INT32_MAX..INT32_MAX
// (INT32_MIN too counts as overflow).
WIN32_API int WINAPI MulDiv(int a, int b, int c);

// Files and strings.
WIN32_API BOOL WINAPI DeleteFileA(LPCSTR path);
WIN32_API int WINAPI lstrlenA(LPCSTR text);
// Formatting with %d %i %u %x %X %c %s %%, the flags '-', '0' and '#', a
// width, a precision and the prefix 'l'. At most WSPRINTF_LIMIT - 1
// characters are stored, then a zero; the result is the number of
// characters stored, or WSPRINTF_LIMIT once they reach WSPRINTF_LIMIT - 1
// (the text may have been cut).
#define WSPRINTF_LIMIT 1024
WIN32_API int __attribute__((cdecl)) wsprintfA(LPSTR out, LPCSTR format, ...);
WIN32_API int WINAPI wvsprintfA(LPSTR out, LPCSTR format, va_list args);

// Path split and join of the run-time library. A drive is any character and
// a colon at the start; '/' and '\\' both end a directory; the extension is the file name's
// last dot and what follows it.
#define _MAX_PATH 260
#define _MAX_DRIVE 3
#define _MAX_DIR 256
#define _MAX_FNAME 256
#define _MAX_EXT 256
// Component buffers are at least the _MAX_ sizes above; a component that does
// not fit is cut off. Null buffers are skipped.
WIN32_API void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext);
// Bounded split: returns 0, or ERANGE with every buffer emptied when a
// component does not fit its buffer (EINVAL for a null path).
WIN32_API int _splitpath_s(const char* path, char* drive, size_t driveSize, char* dir,
                           size_t dirSize, char* fname, size_t fnameSize, char* ext,
                           size_t extSize);
// Bounded join: returns 0 and writes the joined path, or ERANGE and an empty
// string when it does not fit in size bytes (EINVAL for a null or empty
// buffer). A directory without a final separator gets '/'; an extension
// without a dot gets one.
WIN32_API int _makepath_s(char* path, size_t size, const char* drive, const char* dir,
                          const char* fname, const char* ext);

// Multimedia file output.
typedef UINT MMRESULT;
#define MMIO_READ 0x00000000
#define MMIO_WRITE 0x00000001
#define MMIO_READWRITE 0x00000002
#define MMIO_CREATE 0x00001000
#define MMSYSERR_NOERROR 0
#define MMSYSERR_INVALHANDLE 5
#define MMIOERR_CANNOTCLOSE 260
// Opens or, with MMIO_CREATE, creates and truncates a file; null on failure.
WIN32_API HMMIO WINAPI mmioOpenA(LPSTR path, void* info, DWORD flags);
// Write and close take only a handle that mmioOpenA gave out and that has not
// been closed. Write returns the number of bytes written, or -1 when not all
// could be written or the handle is not one of these.
WIN32_API LONG WINAPI mmioWrite(HMMIO file, const char* bytes, LONG count);
// MMSYSERR_INVALHANDLE for a handle that is not open.
WIN32_API MMRESULT WINAPI mmioClose(HMMIO file, UINT flags);

// Resources, read from the .rsrc section of a registered module (a compiled
// .res image, see cmake/resources.cmake). Types and names are numbers
// (MAKEINTRESOURCEA), "#123", or strings matched without regard to letter
// case. FindResourceA takes any language, preferring neutral, then US
// English; FindResourceExA wants the language given, or any for LANG_NEUTRAL.
// A resource stays valid while its module is registered.
#define LANG_NEUTRAL 0x00
#define LANG_ENGLISH 0x09
#define SUBLANG_ENGLISH_US 0x01
#define MAKELANGID(primary, sub) ((WORD)((((WORD)(sub)) << 10) | (WORD)(primary)))
#define MAKEINTRESOURCEA(i) ((LPSTR)(uintptr_t)(WORD)(i))
#define IS_INTRESOURCE(p) ((((uintptr_t)(p)) >> 16) == 0)
#define RT_STRING MAKEINTRESOURCEA(6)
#define RT_DIALOG MAKEINTRESOURCEA(5)
#define RT_RCDATA MAKEINTRESOURCEA(10)
WIN32_API HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
WIN32_API HRSRC WINAPI FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language);
WIN32_API HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource);
WIN32_API LPVOID WINAPI LockResource(HGLOBAL data);
WIN32_API DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource);
// Copies string id (its low 16 bits), cut to size - 1 characters and
// terminated, and returns the number of characters copied; 0 when there is
// no such string, -1 for a size of 0 (the buffer is not touched).
// Characters beyond 8 bits become '?'.
WIN32_API int WINAPI LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size);

// Module attach and detach: a library registers itself while it is loaded
// (win32_module.h does it from a static object) with an address inside itself
// and its DllMain, which may be null. The platform calls DllMain with
// DLL_PROCESS_ATTACH at once and with DLL_PROCESS_DETACH from
// Win32UnregisterModule. A module handle is the module's load address. When
// DllMain refuses the attach, it gets the detach at once, the module is not
// registered and the result is null. Registering an address of a registered
// module returns its handle again without a second attach.
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
typedef BOOL(WINAPI* DllMainProc)(HINSTANCE module, DWORD reason, LPVOID reserved);
WIN32_API HMODULE Win32RegisterModule(const void* addressInModule, DllMainProc dllMain);
WIN32_API void Win32UnregisterModule(HMODULE module);
// The number of attaches refused on the calling thread so far. A loader that
// reads it before and after loading a library knows whether the library, or
// one loaded with it, refused its attach; a library without DllMain never
// counts.
WIN32_API DWORD Win32RefusedAttaches(void);
// The registered module whose file name (or full path) is name, or null.
WIN32_API HMODULE WINAPI GetModuleHandleA(LPCSTR name);
// The registered module that contains address, or null.
WIN32_API HMODULE Win32ModuleFromAddress(const void* address);

// Window system and GDI.
#include "wingdi.h"
#include "winuser.h"
#include "commctrl.h"
