// SPDX-License-Identifier: GPL-2.0-or-later
#include <stdlib.h>

#include "call_faults.h"
#include "placedpdf/placedpdf.h"

// Hands out C heap blocks; a zero size becomes one byte, so null means failure.
void* ASmalloc(size_t size) {
  PLACEDPDF_ENTRY(nullptr);
  return malloc(size == 0 ? 1 : size);
}

void ASfree(void* block) {
  PLACEDPDF_ENTRY();
  free(block);
}
