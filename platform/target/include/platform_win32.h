// SPDX-License-Identifier: GPL-2.0-or-later
// The Win32 API of the target. On Windows the platform's own headers and
// import libraries; on Linux our stand-in, platform/win32_standin. Whatever differs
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

// The headers map these names to their A or W forms, which would rename
// members of ours such as CString::LoadString; our code calls the A forms by
// their own names.
#undef LoadString
#undef FindText

// glibc's clearing that the compiler may not leave out, for secrets.
inline void explicit_bzero(void* data, size_t size) { SecureZeroMemory(data, size); }

// The longest text wsprintfA writes, with its terminating zero.
#ifndef WSPRINTF_LIMIT
#define WSPRINTF_LIMIT 1024
#endif

// A DLL's entry point is the function the loader calls by the name DllMain:
// the module's own entry, given after the globals it uses, is called from it.
typedef BOOL(WINAPI* DllMainProc)(HINSTANCE, DWORD, LPVOID);
#define WIN32_MODULE_ENTRY(dllMain)                                            \
  static const DllMainProc win32ModuleEntry = (dllMain);                       \
  extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID how) { \
    return win32ModuleEntry(module, reason, how);                              \
  }

// Keeps the module holding address loaded until the process ends, however
// often a host frees it: what the module sets up once (the thread library's
// record of the host's thread, the engine's global state) is then made once
// per process, not once per load. Only takes a reference, so it may run in
// DllMain.
inline BOOL PinModuleOf(const void* address) {
  HMODULE module;
  return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                            static_cast<LPCSTR>(address), &module);
}
#else
#include "windows.h"
#include "win32_module.h"
#endif
