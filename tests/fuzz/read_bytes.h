// SPDX-License-Identifier: GPL-2.0-or-later
// Reads every byte of a block a filter hands over or attaches, so that the
// sanitizer reports a block shorter than the filter says it is.
#pragma once

#include <stddef.h>

void ReadEveryByte(const void* block, size_t size);
