// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target: every bulk hex reader this processor runs, and the stream's
// own, must leave what the digit-at-a-time rule leaves. The first three bytes
// of an input choose the operation and its count; the rest is the data.
#include <stdint.h>
#include <stdlib.h>

#include "hex_differential.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  if (size < 3) return 0;
  HexOperation operation = kHexOperations[input[0] % 4];
  uint32_t count = (input[1] | uint32_t{input[2]} << 8) % 2048;
  Bytes data(input + 3, input + size);
  HexOutcome expected = ReadByReference(data, operation, count);
  for (const NamedKernels& k : EveryHexKernel())
    if (!(ReadByKernels(*k.kernels, data, operation, count) == expected)) abort();
  if (!(ReadByStream(data, operation, count) == expected)) abort();
  return 0;
}
