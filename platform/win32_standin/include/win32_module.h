// SPDX-License-Identifier: GPL-2.0-or-later
// Registration of a shared library as a module of our Win32 subset.
//
// In one source file of the library, after the globals its DllMain uses:
//
//   static BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID);
//   WIN32_MODULE_ENTRY(DllMain);
//
// The module is registered (and DllMain called with DLL_PROCESS_ATTACH) when
// the library is loaded, and DllMain is called with DLL_PROCESS_DETACH when it
// is unloaded. As a static object it is constructed after, and destroyed
// before, the globals defined above it in the same file.
#pragma once

#include "windows.h"

class Win32ModuleRegistration {
 public:
  explicit Win32ModuleRegistration(DllMainProc dllMain)
      : handle_(Win32RegisterModule(this, dllMain)) {}
  ~Win32ModuleRegistration() { Win32UnregisterModule(handle_); }
  Win32ModuleRegistration(const Win32ModuleRegistration&) = delete;
  Win32ModuleRegistration& operator=(const Win32ModuleRegistration&) = delete;

  // Null when the module could not be registered or DllMain refused.
  HMODULE handle() const { return handle_; }

 private:
  HMODULE handle_;
};

#define WIN32_MODULE_ENTRY(dllMain) static Win32ModuleRegistration win32ModuleRegistration(dllMain)
