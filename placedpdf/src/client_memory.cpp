// SPDX-License-Identifier: GPL-2.0-or-later
#include "client_memory.h"

#include <stdlib.h>

namespace {

// Wraps malloc and free as the default pair. A size of 0 asks for one byte, so null always means
// failure.
void* PLACEDPDF_PROC Allocate(size_t size) { return malloc(size == 0 ? 1 : size); }
void PLACEDPDF_PROC Free(void* block) { free(block); }

}  // namespace

bool ChooseMemory(const PdfMemoryProcs* given, PdfMemoryProcs* chosen) {
  if (!given) {
    *chosen = {Allocate, Free};
    return true;
  }
  *chosen = *given;
  return chosen->allocate && chosen->free;
}
