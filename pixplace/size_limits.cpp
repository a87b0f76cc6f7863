// SPDX-License-Identifier: GPL-2.0-or-later
#include "size_limits.h"

#include "rounding.h"

// Checks both sides first, then widens to 64 bits, so that width times depth cannot overflow
// before the comparisons.
bool WithinImageLimits(int32_t width, int32_t height, int32_t depth) {
  if (width > kMaxImageWidth || height > kMaxImageHeight) return false;
  int64_t rowBits = int64_t{width} * depth;
  if (rowBits > kMaxRowBits) return false;
  return WholeBytes(rowBits) * uint64_t(height) <= uint64_t{kMaxImageBytes};
}
