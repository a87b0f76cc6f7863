// SPDX-License-Identifier: GPL-2.0-or-later
// A filter linked as pageplace.dll is, with its unwind tables handed to its
// own unwinder at attach, whose import allocates as the PDF engine does:
// with new, which throws when there is no memory. The size comes from the
// record's width, so a test can ask for more than the process can have.
#include <new>

#include "filter_api/filter_entry.h"
#include "own_unwind_frames.h"

// Held through a volatile pointer, so the compiler keeps the allocation.
static char* volatile block;

int WINAPI FilterEntry(uint32_t command, FilterRecord* record) {
  if (command != CmdImport) return 1;
  try {
    block = new char[size_t(uint32_t(record->width))];
    delete[] block;
  } catch (const std::bad_alloc&) {
    record->status = StatusNoMemory;
    return 0;
  }
  return 1;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) RegisterOwnUnwindFrames();
  return TRUE;
}
