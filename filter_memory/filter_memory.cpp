// SPDX-License-Identifier: GPL-2.0-or-later
#include "filter_memory/filter_memory.h"

#include <stdint.h>
#include <stdlib.h>

#include "filter_memory/testing.h"
#include "huge_pages.h"

namespace {

uint32_t calls = 0;
uint32_t failAt = 0;
const char* failedPurpose = nullptr;
int32_t liveBlocks = 0;

// Counts the allocation and tells whether it is the one planned to fail.
bool Refused(const char* purpose) {
  ++calls;
  if (calls != failAt) return false;
  failedPurpose = purpose;
  return true;
}

void* Counted(void* block) {
  if (block) ++liveBlocks;
  return block;
}

}  // namespace

void* FilterMalloc(size_t size, const char* purpose) {
  if (Refused(purpose)) return nullptr;
  // A large block comes fresh from the system, untouched: a preview raster
  // of tens of MB is filled with one fault per huge page.
  void* block = malloc(size);
  AdviseHugePages(block, size);
  return Counted(block);
}

void* FilterCalloc(size_t count, size_t size, const char* purpose) {
  if (Refused(purpose)) return nullptr;
  return Counted(calloc(count, size));
}

void FilterFree(void* block) {
  if (!block) return;
  --liveBlocks;
  free(block);
}

void FilterMemoryReset() { FilterMemoryFailAt(0); }

void FilterMemoryFailAt(uint32_t n) {
  calls = 0;
  failAt = n;
  failedPurpose = nullptr;
}

uint32_t FilterMemoryCalls() { return calls; }

const char* FilterMemoryFailedPurpose() { return failedPurpose; }

int32_t FilterMemoryLiveBlocks() { return liveBlocks; }
