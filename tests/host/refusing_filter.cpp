// SPDX-License-Identifier: GPL-2.0-or-later
// A filter whose DllMain refuses the attach: a host must fail to load it and
// never call its FilterEntry.
#include <stdlib.h>

#include "filter_api/filter_entry.h"
#include "platform_win32.h"

int WINAPI FilterEntry(uint32_t, FilterRecord*) { abort(); }

namespace {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) { return reason != DLL_PROCESS_ATTACH; }

}  // namespace

WIN32_MODULE_ENTRY(DllMain);
