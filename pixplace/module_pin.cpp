// SPDX-License-Identifier: GPL-2.0-or-later
// On Windows the filter stays loaded once a host has loaded it: a host that
// loads it for each placement and frees it after keeps one copy, and the
// thread library's record of the host's thread is made once.
#include "platform_win32.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) PinModuleOf(module);
  return TRUE;
}
