// SPDX-License-Identifier: GPL-2.0-or-later
#include "pixel_swap.h"

#include "processor_features.h"

void SwapRedBlue(uint8_t* row, int32_t count) {
  int32_t i = Processor().ssse3 && count > 0 ? SwapRedBlueSsse3(row, count) : 0;
  for (row += 3 * i; i < count; ++i, row += 3) {
    uint8_t red = row[0];
    row[0] = row[2];
    row[2] = red;
  }
}
