// SPDX-License-Identifier: GPL-2.0-or-later
// Large blocks backed by huge pages where the system offers them.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifndef _WIN32
#include <sys/mman.h>
#endif

// Asks the system to back the whole 2 MiB stretches of a block that nothing
// has touched yet with huge pages, so that filling it takes one fault per
// stretch instead of one per page: a 300 dpi page's raster takes about 8000
// fewer, and its memory is cleared by the system in large pieces. Only
// advice: where the system has no huge pages, or the block is smaller,
// nothing changes.
inline void AdviseHugePages(void* block, size_t bytes) {
#if defined(MADV_HUGEPAGE)
  constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
  const uintptr_t start = reinterpret_cast<uintptr_t>(block);
  const uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t end = (start + bytes) & ~(kHugePage - 1);
  if (block && first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
  (void)block;
  (void)bytes;
#endif
}
