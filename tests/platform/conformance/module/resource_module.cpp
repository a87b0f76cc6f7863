// SPDX-License-Identifier: GPL-2.0-or-later
// A module that holds pageplace's own resources, for the class library's
// cases: its dialog templates with their initial control data, and its
// strings. The program registers it as an extension module, as the filter
// registers itself.
#include "platform_win32.h"

namespace {

BOOL WINAPI ResourceModuleMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

}  // namespace

WIN32_MODULE_ENTRY(ResourceModuleMain);
