/*
 * Passes the system a hint about the aligned inner part of a memory block.
 */
#include "page_advice.h"

#include <stdint.h>

#ifndef _WIN32
#include <sys/mman.h>
#endif

namespace {

constexpr uintptr_t kHugePage = uintptr_t{2} << 20;

}  // namespace

void AdviseHugePages(void* block, size_t bytes) {
#if defined(MADV_HUGEPAGE)
  const uintptr_t start = reinterpret_cast<uintptr_t>(block);
  // Rounds the start up and the end down: 6 MiB starting at 3 MiB gives the stretch from 4 to 8
  // MiB.
  const uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t end = (start + bytes) & ~(kHugePage - 1);
  if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
  (void)block;
  (void)bytes;
  (void)kHugePage;
#endif
}
