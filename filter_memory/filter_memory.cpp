#include "filter_memory/filter_memory.h"

#include <stdint.h>
#include <stdlib.h>

#ifndef _WIN32
#include <sys/mman.h>
#endif

#include "filter_memory/testing.h"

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

// A large block comes fresh from the system, untouched: its whole 2 MiB
// stretches are backed by huge pages where the system offers them, so that
// filling it (a preview raster of tens of MB) takes one fault per stretch
// instead of one per page.
void* AdvisedHugePages(void* block, size_t size) {
#if defined(MADV_HUGEPAGE)
  constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
  const uintptr_t start = reinterpret_cast<uintptr_t>(block);
  const uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t end = (start + size) & ~(kHugePage - 1);
  if (block && first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
  (void)size;
#endif
  return block;
}

}  // namespace

void* FilterMalloc(size_t size, const char* purpose) {
  if (Refused(purpose)) return nullptr;
  return Counted(AdvisedHugePages(malloc(size), size));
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
