// The bulk hex operations 16 characters at a time. This file alone is built
// for processors with SSSE3, and its code runs only after hex_decoder.cpp has
// checked the processor, so it holds no inline code that other files share.
//
// Decoding runs in two steps: the digits of each 16-byte block are moved
// together, whatever lies between them, and gathered in a small stage; whole
// chunks of the stage are then packed two digits to a byte into the output.
// A block is taken only while at least 16 digits are wanted: either it holds
// 16 digits and nothing else, or a wanted digit lies behind it, so the cursor
// never passes a byte that a digit-at-a-time reader would not read. The last
// few digits of a call are read by the scalar forms.
#include <tmmintrin.h>

#include "hex_decoder.h"
#include "hex_scalar.h"

namespace {

constexpr int32_t kBlock = 16;
constexpr uint32_t kStageSize = 256;  // digits gathered before they are packed

// For each 8-bit mask of digit bytes: the positions of its digits in order,
// padded with indices that select zero, and how many there are.
struct GatherTable {
  uint8_t index[256][8];
  uint8_t count[256];
};

constexpr GatherTable MakeGatherTable() {
  GatherTable table{};
  for (int mask = 0; mask < 256; ++mask) {
    int n = 0;
    for (int bit = 0; bit < 8; ++bit)
      if (mask >> bit & 1) table.index[mask][n++] = static_cast<uint8_t>(bit);
    for (int k = n; k < 8; ++k) table.index[mask][k] = 0x80;
    table.count[mask] = static_cast<uint8_t>(n);
  }
  return table;
}

alignas(16) constexpr GatherTable kGather = MakeGatherTable();

__m128i Load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

uint32_t CountBits(uint32_t mask16) { return kGather.count[mask16 & 0xFF] + kGather.count[mask16 >> 8]; }

// The value of each byte as a hex digit (meaningless where it is none), and
// the mask of the bytes that are digits.
__m128i DigitValues(__m128i bytes, uint32_t* mask) {
  const __m128i digit = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
  const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(digit, _mm_set1_epi8(9)), digit);
  // Only A to F and a to f become a to f when bit 5 is set.
  const __m128i letter =
      _mm_sub_epi8(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
  const __m128i isLetter = _mm_cmpeq_epi8(_mm_min_epu8(letter, _mm_set1_epi8(5)), letter);
  *mask = static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(isDigit, isLetter)));
  return _mm_or_si128(_mm_and_si128(isDigit, digit),
                      _mm_and_si128(isLetter, _mm_add_epi8(letter, _mm_set1_epi8(10))));
}

// Appends the values of the digits among the 16 bytes at p to the stage and
// returns how many there were. Writes up to 16 bytes at stage.
uint32_t GatherDigits(const uint8_t* p, uint8_t* stage) {
  uint32_t mask;
  const __m128i values = DigitValues(Load(p), &mask);
  if (mask == 0xFFFF) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(stage), values);
    return kBlock;
  }
  const uint32_t low = mask & 0xFF;
  const uint32_t high = mask >> 8;
  const __m128i lowIndex = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kGather.index[low]));
  const __m128i highIndex = _mm_add_epi8(
      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kGather.index[high])), _mm_set1_epi8(8));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(stage), _mm_shuffle_epi8(values, lowIndex));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(stage + kGather.count[low]),
                   _mm_shuffle_epi8(values, highIndex));
  return kGather.count[low] + kGather.count[high];
}

// Sixteen digit values to eight bytes, high digit first, as 16-bit lanes.
__m128i PairDigits(const uint8_t* digits) {
  return _mm_maddubs_epi16(Load(digits), _mm_set1_epi16(0x0110));
}

// 32 digits to 16 bytes.
struct PlainPacking {
  static constexpr uint32_t kDigits = 32;
  static void Pack(const uint8_t* digits, uint8_t* out) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_packus_epi16(PairDigits(digits), PairDigits(digits + 16)));
  }
  static uint32_t Place(uint32_t b) { return b; }
  static bool Finish(HexCursor* cursor, uint8_t* out, uint32_t first, uint32_t count) {
    return DecodeHexScalar(cursor, out + first, count - first);
  }
};

// 48 digits to 24 bytes, each group of three stored last byte first.
struct ReversedPacking {
  static constexpr uint32_t kDigits = 48;
  static void Pack(const uint8_t* digits, uint8_t* out) {
    const __m128i front = _mm_packus_epi16(PairDigits(digits), PairDigits(digits + 16));
    const __m128i back = _mm_packus_epi16(PairDigits(digits + 32), _mm_setzero_si128());
    const __m128i firstFromFront =
        _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, -128);
    const __m128i firstFromBack = _mm_setr_epi8(-128, -128, -128, -128, -128, -128, -128, -128,
                                                -128, -128, -128, -128, -128, -128, -128, 1);
    const __m128i secondFromFront = _mm_setr_epi8(-128, 15, -128, -128, -128, -128, -128, -128,
                                                  -128, -128, -128, -128, -128, -128, -128, -128);
    const __m128i secondFromBack = _mm_setr_epi8(0, -128, 4, 3, 2, 7, 6, 5, -128, -128, -128,
                                                 -128, -128, -128, -128, -128);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_or_si128(_mm_shuffle_epi8(front, firstFromFront),
                                  _mm_shuffle_epi8(back, firstFromBack)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 16),
                     _mm_or_si128(_mm_shuffle_epi8(front, secondFromFront),
                                  _mm_shuffle_epi8(back, secondFromBack)));
  }
  static uint32_t Place(uint32_t b) { return ReversedIndex(b); }
  static bool Finish(HexCursor* cursor, uint8_t* out, uint32_t first, uint32_t count) {
    return DecodeHexReversedScalar(cursor, out, first, count);
  }
};

// Packs the whole chunks of the stage into out, keeps the rest of the stage
// at its front, and returns the number of bytes written.
template <class Packing>
uint32_t PackStage(uint8_t* stage, uint32_t* staged, uint8_t* out) {
  const uint32_t chunks = *staged / Packing::kDigits;
  for (uint32_t c = 0; c < chunks; ++c)
    Packing::Pack(stage + c * Packing::kDigits, out + c * Packing::kDigits / 2);
  const uint32_t packed = chunks * Packing::kDigits;
  __builtin_memmove(stage, stage + packed, *staged - packed);
  *staged -= packed;
  return packed / 2;
}

// Reads count bytes laid out as Packing places them; the contract of
// HexKernels::decode.
template <class Packing>
bool DecodeGathered(HexCursor* cursor, uint8_t* out, uint32_t count) {
  constexpr uint32_t packAt = kStageSize / Packing::kDigits * Packing::kDigits;
  alignas(16) uint8_t stage[kStageSize + kBlock];
  const uint8_t* p = cursor->pos;
  const uint8_t* end = cursor->end;
  uint64_t wanted = 2 * uint64_t{count};  // digits not yet gathered
  uint32_t staged = 0;
  uint32_t written = 0;
  while (wanted >= kBlock && end - p >= kBlock) {
    const uint32_t gathered = GatherDigits(p, stage + staged);
    p += kBlock;
    staged += gathered;
    wanted -= gathered;
    if (staged >= packAt) written += PackStage<Packing>(stage, &staged, out + written);
  }
  cursor->pos = p;
  written += PackStage<Packing>(stage, &staged, out + written);
  uint32_t k = 0;
  for (; k + 1 < staged; k += 2)
    out[Packing::Place(written++)] = static_cast<uint8_t>(stage[k] << 4 | stage[k + 1]);
  if (k < staged && !CompleteHexByte(cursor, stage[k], out + Packing::Place(written++)))
    return false;
  return Packing::Finish(cursor, out, written, count);
}

bool DecodeSsse3(HexCursor* cursor, uint8_t* out, uint32_t count) {
  return DecodeGathered<PlainPacking>(cursor, out, count);
}

bool DecodeReversedSsse3(HexCursor* cursor, uint8_t* out, uint32_t count) {
  return DecodeGathered<ReversedPacking>(cursor, out, 3 * count);
}

uint32_t DigitMask(__m128i bytes) {
  uint32_t mask;
  DigitValues(bytes, &mask);
  return mask;
}

uint32_t TextByteMask(__m128i bytes) {
  const __m128i lineEnd =
      _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
                   _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\f')));
  return ~static_cast<uint32_t>(_mm_movemask_epi8(lineEnd)) & 0xFFFF;
}

// Counts whole blocks while a block is wanted, as decoding takes them; the
// scalar form takes the last bytes.
template <uint32_t (*Mask)(__m128i), uint64_t (*Finish)(HexCursor*, uint64_t)>
uint64_t CountBlocks(HexCursor* cursor, uint64_t limit) {
  const uint8_t* p = cursor->pos;
  const uint8_t* end = cursor->end;
  uint64_t counted = 0;
  for (; limit - counted >= kBlock && end - p >= kBlock; p += kBlock)
    counted += CountBits(Mask(Load(p)));
  cursor->pos = p;
  return counted + Finish(cursor, limit - counted);
}

// Two blocks a step, as a byte search at memory speed wants.
const uint8_t* FindEitherByteSsse3(const uint8_t* from, const uint8_t* end, uint8_t a,
                                   uint8_t b) {
  const __m128i wantA = _mm_set1_epi8(static_cast<char>(a));
  const __m128i wantB = _mm_set1_epi8(static_cast<char>(b));
  for (; end - from >= 2 * kBlock; from += 2 * kBlock) {
    __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + kBlock));
    __m128i hits = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(first, wantA), _mm_cmpeq_epi8(first, wantB)),
        _mm_or_si128(_mm_cmpeq_epi8(second, wantA), _mm_cmpeq_epi8(second, wantB)));
    if (_mm_movemask_epi8(hits)) break;
  }
  for (; from < end; ++from)
    if (*from == a || *from == b) return from;
  return nullptr;
}

}  // namespace

extern const HexKernels kSsse3HexKernels = {
    DecodeSsse3,
    DecodeReversedSsse3,
    CountBlocks<DigitMask, CountDigitsScalar>,
    CountBlocks<TextByteMask, CountTextBytesScalar>,
    FindEitherByteSsse3,
};
