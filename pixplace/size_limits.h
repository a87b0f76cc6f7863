// SPDX-License-Identifier: GPL-2.0-or-later
// Whether an image lies within the limits of pixplace/limits.h.
#pragma once

#include <stdint.h>

#include "pixplace/limits.h"

// Whether an image of width by height pixels of depth bits (all positive)
// lies within the image limits.
bool WithinImageLimits(int32_t width, int32_t height, int32_t depth);
