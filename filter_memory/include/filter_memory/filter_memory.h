// SPDX-License-Identifier: GPL-2.0-or-later
// The memory both filters take for themselves. Every block they allocate
// comes from here and goes back here, so that tests can make any single
// allocation fail and can count the blocks still held.
#pragma once

#include <stddef.h>

// `purpose` names the block ("row buffer", "palette", ...) for the tests that
// make it fail; it is not copied and must be a literal.
void* FilterMalloc(size_t size, const char* purpose);
void* FilterCalloc(size_t count, size_t size, const char* purpose);
void FilterFree(void* block);
