// SPDX-License-Identifier: GPL-2.0-or-later
// The layout test's C translation unit: what C compiles of the headers.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

const char* FilterStatusNameInC(int32_t status);

// Writes an extra-data block of a two-byte embedded block and a path of two
// points into out, as C compiles the writers; its size, or 0 when size is too
// small.
uint32_t ExtraDataInC(uint8_t* out, uint32_t size);

#ifdef __cplusplus
}
#endif
