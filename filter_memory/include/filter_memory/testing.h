// SPDX-License-Identifier: GPL-2.0-or-later
// Test controls of the filters' allocator. They reach the allocator linked
// into a test program with the filters' object libraries; the built modules
// keep their own copy, which nothing outside them can reach.
#pragma once

#include <stdint.h>

// Starts counting allocations from zero, with none planned to fail.
void FilterMemoryReset();
// Counts from zero and makes the n-th allocation from now fail (1 is the next
// one); every other allocation succeeds.
void FilterMemoryFailAt(uint32_t n);
// Allocations asked for since the last reset or plan, the failed one included.
uint32_t FilterMemoryCalls();
// The purpose of the allocation made to fail, or null while none has.
const char* FilterMemoryFailedPurpose();
// Blocks allocated and not yet freed, since the program started.
int32_t FilterMemoryLiveBlocks();
