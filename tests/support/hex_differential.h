// SPDX-License-Identifier: GPL-2.0-or-later
// The bulk hex readers and the digit-at-a-time rule run side by side on the
// same data, for the unit tests and the fuzz target.
#pragma once

#include <stdint.h>

#include <ostream>
#include <vector>

#include "bytes.h"
#include "hex_decoder.h"

enum class HexOperation { Decode, DecodeReversed, SkipDigits, SkipText };
extern const HexOperation kHexOperations[4];
const char* HexOperationName(HexOperation operation);

// What an operation left: its answer, the output block with a guard behind
// it (all filled with 0xEE before), and how far it moved.
struct HexOutcome {
  bool ok;
  Bytes out;
  size_t moved;
  bool operator==(const HexOutcome&) const = default;
};
std::ostream& operator<<(std::ostream& os, const HexOutcome& outcome);

// Each runs on a copy of the data in a heap block of exactly its size, so
// that the sanitizer sees any read beyond it.
HexOutcome ReadByReference(const Bytes& data, HexOperation operation, uint32_t count);
HexOutcome ReadByKernels(const HexKernels& kernels, const Bytes& data, HexOperation operation,
                         uint32_t count);
// Through the stream's own bulk operations.
HexOutcome ReadByStream(const Bytes& data, HexOperation operation, uint32_t count);

struct NamedKernels {
  const char* name;
  const HexKernels* kernels;
};
// The scalar kernels, and each vector set the processor has.
std::vector<NamedKernels> EveryHexKernel();
