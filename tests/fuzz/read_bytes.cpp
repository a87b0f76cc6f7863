// SPDX-License-Identifier: GPL-2.0-or-later
#include "read_bytes.h"

#include <stdint.h>

// Where the sum goes, so that the reads cannot be left out.
volatile uint8_t byteSum;

void ReadEveryByte(const void* block, size_t size) {
  const uint8_t* bytes = static_cast<const uint8_t*>(block);
  uint8_t sum = 0;
  for (size_t i = 0; i < size; ++i) sum = uint8_t(sum + bytes[i]);
  byteSum = sum;
}
