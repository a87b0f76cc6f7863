// SPDX-License-Identifier: GPL-2.0-or-later
// A module for the conformance program's attach and detach cases. Its
// DllMain appends each call to module_events.txt in the working folder, and
// refuses the attach while a file module_refuses is there.
#include <stdio.h>

#include "platform_win32.h"

namespace {

void Record(const char* event) {
  FILE* events = fopen("module_events.txt", "a");
  if (!events) return;
  fprintf(events, "%s ", event);
  fclose(events);
}

bool Refuses() {
  FILE* marker = fopen("module_refuses", "r");
  if (!marker) return false;
  fclose(marker);
  return true;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_DETACH) Record("detach");
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  Record("attach");
  return !Refuses();
}

#ifndef _WIN32
#include "win32_module.h"
WIN32_MODULE_ENTRY(DllMain);
#endif
