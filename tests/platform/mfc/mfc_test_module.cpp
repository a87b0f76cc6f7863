// SPDX-License-Identifier: GPL-2.0-or-later
// An extension module as a filter is one: it registers with the class
// library when loaded, so that the library finds its dialogs and strings.
#include "afxext.h"
#include "win32_module.h"

namespace {

AFX_EXTENSION_MODULE g_extension = {};

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!AfxInitExtensionModule(g_extension, instance)) return FALSE;
    new CDynLinkLibrary(g_extension);
  }
  if (reason == DLL_PROCESS_DETACH) AfxTermExtensionModule(g_extension);
  return TRUE;
}

WIN32_MODULE_ENTRY(DllMain);

}  // namespace

extern "C" __attribute__((visibility("default"))) AFX_EXTENSION_MODULE* MfcTestExtension() {
  return &g_extension;
}
