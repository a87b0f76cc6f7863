// SPDX-License-Identifier: GPL-2.0-or-later
// A module for the tests: carries resources and reports its DllMain calls to
// the test program, which also decides whether an attach is accepted.
#include <dlfcn.h>

#include "win32_module.h"

namespace {

typedef BOOL (*ModuleEventProc)(HINSTANCE module, DWORD reason);

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  ModuleEventProc report = (ModuleEventProc)dlsym(RTLD_DEFAULT, "TestModuleEvent");
  return report ? report(module, reason) : TRUE;
}

WIN32_MODULE_ENTRY(DllMain);

}  // namespace
