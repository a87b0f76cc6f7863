// SPDX-License-Identifier: GPL-2.0-or-later
#include "hex_decoder.h"

#include "hex_scalar.h"
#include "processor_features.h"

// Defined in the files built for processors with SSSE3 and with AVX2; used
// only after the processor has been checked.
extern const HexKernels kSsse3HexKernels;
extern const HexKernels kAvx2HexKernels;

namespace {

constexpr HexDigitTable MakeHexDigitTable() {
  HexDigitTable table{};
  // All 256 byte values get an entry, so a lookup needs no range check; 'B' and 'b' both give 11.
  for (int byte = 0; byte < 256; ++byte) table.value[byte] = kNoHexDigit;
  for (int digit = 0; digit < 10; ++digit) table.value['0' + digit] = uint8_t(digit);
  for (int digit = 0; digit < 6; ++digit) {
    table.value['A' + digit] = uint8_t(10 + digit);
    table.value['a' + digit] = uint8_t(10 + digit);
  }
  return table;
}

// Digit values lie below 16; kNoHexDigit has these bits set.
constexpr uint32_t kNotDigitBits = 0xF0;

// One byte as it is defined: the next digit, then the one after it.
bool DecodeByte(HexCursor* cursor, uint8_t* out) {
  uint8_t high;
  return NextHexDigit(cursor, &high) && CompleteHexByte(cursor, high, out);
}

// Bytes from pairs of adjacent digits, four pairs checked at once while
// they last; stops before the first pair that holds another byte.
uint32_t DecodePairs(HexCursor* cursor, uint8_t* out, uint32_t count) {
  const uint8_t* value = kHexDigits.value;
  const uint8_t* p = cursor->pos;
  const uint8_t* end = cursor->end;
  uint32_t done = 0;
  while (count - done >= 4 && end - p >= 8) {
    uint32_t d[8];
    for (int k = 0; k < 8; ++k) d[k] = value[p[k]];
    // One OR tests all eight values: a high bit left in it means at least one is no digit. Nothing
    // of this group is consumed yet, so the pair loop below still takes the good pairs at its
    // front.
    if ((d[0] | d[1] | d[2] | d[3] | d[4] | d[5] | d[6] | d[7]) & kNotDigitBits) break;
    for (int k = 0; k < 4; ++k) out[done + k] = static_cast<uint8_t>(d[2 * k] << 4 | d[2 * k + 1]);
    p += 8;
    done += 4;
  }
  while (done < count && end - p >= 2) {
    uint32_t high = value[p[0]];
    uint32_t low = value[p[1]];
    if ((high | low) & kNotDigitBits) break;
    out[done++] = static_cast<uint8_t>(high << 4 | low);
    p += 2;
  }
  cursor->pos = p;
  return done;
}

// Groups of three bytes from six adjacent digits, stored last byte first;
// stops before the first group that holds another byte.
uint32_t DecodeTriples(HexCursor* cursor, uint8_t* out, uint32_t count) {
  const uint8_t* value = kHexDigits.value;
  const uint8_t* p = cursor->pos;
  const uint8_t* end = cursor->end;
  uint32_t done = 0;
  for (; done < count && end - p >= 6; ++done, p += 6, out += 3) {
    uint32_t d[6];
    for (int k = 0; k < 6; ++k) d[k] = value[p[k]];
    if ((d[0] | d[1] | d[2] | d[3] | d[4] | d[5]) & kNotDigitBits) break;
    // The digits FF8000 are stored as 00, 80, FF.
    out[2] = static_cast<uint8_t>(d[0] << 4 | d[1]);
    out[1] = static_cast<uint8_t>(d[2] << 4 | d[3]);
    out[0] = static_cast<uint8_t>(d[4] << 4 | d[5]);
  }
  cursor->pos = p;
  return done;
}

bool DecodeHexReversedGroups(HexCursor* cursor, uint8_t* out, uint32_t count) {
  return DecodeHexReversedScalar(cursor, out, 0, 3 * count);
}

const uint8_t* FindEitherByteScalar(const uint8_t* from, const uint8_t* end, uint8_t a, uint8_t b) {
  for (; from < end; ++from)
    if (*from == a || *from == b) return from;
  return nullptr;
}

// Writes one byte in four and leaves the others alone, so four calls with components 0 to 3 fill
// whole pixels; byte 3 of component 2 lands at out[14].
void InterleavePlaneScalar(const uint8_t* plane, uint32_t count, uint32_t component, uint8_t* out) {
  for (uint32_t k = 0; k < count; ++k) out[4 * k + component] = plane[k];
}

const HexKernels* g_forcedKernels = nullptr;

}  // namespace

constinit const HexDigitTable kHexDigits = MakeHexDigitTable();

bool IsLineEnd(uint8_t byte) { return byte == '\r' || byte == '\n' || byte == '\f'; }

// The cursor ends just behind the digit found, or at the end of the data on failure, with
// everything skipped consumed.
bool NextHexDigit(HexCursor* cursor, uint8_t* value) {
  while (cursor->pos < cursor->end) {
    uint8_t digit = kHexDigits.value[*cursor->pos++];
    if (digit != kNoHexDigit) {
      *value = digit;
      return true;
    }
  }
  return false;
}

bool CompleteHexByte(HexCursor* cursor, uint8_t high, uint8_t* out) {
  uint8_t low;
  *out = static_cast<uint8_t>(high << 4);
  if (!NextHexDigit(cursor, &low)) return false;
  *out = static_cast<uint8_t>(*out | low);
  return true;
}

// Mirrors an index within its group of three: 3, 4, 5 become 5, 4, 3.
uint32_t ReversedIndex(uint32_t b) { return b + 2 - 2 * (b % 3); }

bool DecodeHexScalar(HexCursor* cursor, uint8_t* out, uint32_t count) {
  uint32_t done = 0;
  while (done < count) {
    // Adjacent pairs go fast; at a separator DecodeByte steps over it and finishes one byte, then
    // the pairs resume. In "4A", line feed, "4B", the second byte comes from DecodeByte. Each pass
    // therefore either completes a byte or ends the loop.
    done += DecodePairs(cursor, out + done, count - done);
    if (done == count) break;
    if (!DecodeByte(cursor, out + done)) return false;
    ++done;
  }
  return true;
}

bool DecodeHexReversedScalar(HexCursor* cursor, uint8_t* out, uint32_t first, uint32_t byteCount) {
  // Here b counts bytes in file order and first may lie inside a group, whose remaining bytes are
  // then decoded singly until b is a multiple of three again.
  uint32_t b = first;
  while (b < byteCount) {
    if (b % 3 == 0) {
      // At a group boundary the mirrored group starts at out + b itself. The division passes on
      // whole groups only, leaving a partial one to DecodeByte.
      b += 3 * DecodeTriples(cursor, out + b, (byteCount - b) / 3);
      if (b == byteCount) break;
    }
    if (!DecodeByte(cursor, out + ReversedIndex(b))) return false;
    ++b;
  }
  return true;
}

// Stops right behind the last digit counted, leaving later separators unread; a result below limit
// means the data ran out.
uint64_t CountDigitsScalar(HexCursor* cursor, uint64_t limit) {
  const uint8_t* p = cursor->pos;
  uint64_t counted = 0;
  while (counted < limit && p < cursor->end) counted += kHexDigits.value[*p++] != kNoHexDigit;
  cursor->pos = p;
  return counted;
}

// Line ends are passed over without being counted, but one directly behind the last counted byte
// stays unread.
uint64_t CountTextBytesScalar(HexCursor* cursor, uint64_t limit) {
  const uint8_t* p = cursor->pos;
  uint64_t counted = 0;
  while (counted < limit && p < cursor->end) counted += !IsLineEnd(*p++);
  cursor->pos = p;
  return counted;
}

const HexKernels& ScalarHexKernels() {
  static constexpr HexKernels kernels = {DecodeHexScalar,      DecodeHexReversedGroups,
                                         CountDigitsScalar,    CountTextBytesScalar,
                                         FindEitherByteScalar, InterleavePlaneScalar};
  return kernels;
}

const HexKernels* Ssse3HexKernels() { return Processor().ssse3 ? &kSsse3HexKernels : nullptr; }

const HexKernels* Avx2HexKernels() { return Processor().avx2 ? &kAvx2HexKernels : nullptr; }

const HexKernels& ActiveHexKernels() {
  // Chosen once, on the first call, preferring AVX2, then SSSE3; the forced set is checked on
  // every call, so forcing also works later.
  static const HexKernels& fastest = Avx2HexKernels()    ? *Avx2HexKernels()
                                     : Ssse3HexKernels() ? *Ssse3HexKernels()
                                                         : ScalarHexKernels();
  return g_forcedKernels ? *g_forcedKernels : fastest;
}

// Null restores the automatic choice. Only the pointer is kept, so the set must outlive its use.
void ForceHexKernels(const HexKernels* kernels) { g_forcedKernels = kernels; }
