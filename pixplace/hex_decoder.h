// SPDX-License-Identifier: GPL-2.0-or-later
// Bulk reading of hexadecimal image data. Every operation gives exactly what
// reading one digit at a time gives: bytes that are no hex digit are skipped
// wherever they stand, two digits make a byte, and a byte that the data ends
// in the middle of keeps its first digit in its high four bits.
#pragma once

#include <stdint.h>

constexpr uint8_t kNoHexDigit = 255;

struct HexDigitTable {
  uint8_t value[256];  // value of each byte as a hex digit, else kNoHexDigit
};
extern const HexDigitTable kHexDigits;

// CR, LF and FF end a line of text.
bool IsLineEnd(uint8_t byte);

// The unread part of the data: pos up to, not including, end.
struct HexCursor {
  const uint8_t* pos;
  const uint8_t* end;
};

// One implementation of the four bulk operations:
// - decode reads count bytes into out; false when the data ends first: the
//   cursor is then at the end, the bytes before the failing one are written
//   and the failing one holds its first digit if there was one;
// - decodeReversed does the same for count groups of three bytes, storing
//   each group last byte first (red, green, blue become blue, green, red);
//   bytes are read in the data's order, so a failure leaves the group it
//   falls in written from its last byte down;
// - countDigits moves past at most limit hex digits and whatever lies
//   between them, and returns how many digits it passed; it stops right
//   behind the last one, or at the end;
// - countTextBytes does the same for bytes other than CR, LF and FF;
// - findEitherByte returns the first byte from from up to end that is a or
//   b, or null: the start of a search for two texts in one pass;
// - interleavePlane puts byte k of plane into out[4k + component], for k
//   below count, and leaves every other byte of out as it is.
typedef bool (*HexDecodeProc)(HexCursor* cursor, uint8_t* out, uint32_t count);
struct HexKernels {
  HexDecodeProc decode;
  HexDecodeProc decodeReversed;
  uint64_t (*countDigits)(HexCursor* cursor, uint64_t limit);
  uint64_t (*countTextBytes)(HexCursor* cursor, uint64_t limit);
  const uint8_t* (*findEitherByte)(const uint8_t* from, const uint8_t* end, uint8_t a, uint8_t b);
  void (*interleavePlane)(const uint8_t* plane, uint32_t count, uint32_t component, uint8_t* out);
};

const HexKernels& ScalarHexKernels();
// The kernels that work 16 characters at a time, or null on a processor
// without SSSE3.
const HexKernels* Ssse3HexKernels();
// The kernels that work 32 characters at a time, or null on a processor (or
// a system) without AVX2.
const HexKernels* Avx2HexKernels();
// The fastest kernels this processor runs, chosen once by one check of the
// processor, unless a test has forced others.
const HexKernels& ActiveHexKernels();
// Makes ActiveHexKernels answer kernels, so that tests can run every
// import with each set the processor has; null goes back to the fastest.
void ForceHexKernels(const HexKernels* kernels);
