// SPDX-License-Identifier: GPL-2.0-or-later
#include "rounding.h"

#include <math.h>

// Narrows wide values by testing the limits before each cast, since casting a double that does not
// fit is undefined.
int32_t RoundToInt32(double value) {
  if (isnan(value)) return 0;
  double rounded = trunc(value > 0 ? value + 0.5 : value - 0.5);
  if (rounded >= 2147483647.0) return INT32_MAX;
  if (rounded <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(rounded);
}

int32_t ClampToInt32(int64_t value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

uint64_t WholeBytes(int64_t bits) {
  // Negative when padding bits of a row's last byte were already read.
  if (bits <= 0) return 0;
  // 8 bits give 1.9999, so 1 byte; 9 give 2.1249, so 2.
  return static_cast<uint64_t>(static_cast<double>(bits) * 0.125 + 0.9999);
}
