// SPDX-License-Identifier: GPL-2.0-or-later
// Generated images for EPS files: deterministic, so a reader's output can be
// compared with the source pixel by pixel.
#pragma once

#include <stdint.h>

#include "eps_writer.h"

// Components of 8 bits: component c of pixel (x, y) is a linear ramp in x
// and y of its own slope, so neighbouring pixels differ in every component.
// 1-bit pixels form a pattern of small blocks (padding bits stay 0); other
// depths fill each row's bytes with a ramp.
EpsImage PatternImage(int32_t width, int32_t height, int32_t bits, int32_t components);
