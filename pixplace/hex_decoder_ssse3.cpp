// SPDX-License-Identifier: GPL-2.0-or-later
// The bulk hex operations 16 characters at a time. This file alone is built
// for processors with SSSE3, and its code runs only after hex_decoder.cpp has
// checked the processor, so it holds no inline code that other files share.
#include <tmmintrin.h>

#include "hex_vector.h"

namespace {

struct Ssse3 {
  using Vec = __m128i;
  static constexpr uint32_t kBlock = 16;
  static constexpr uint32_t kPlainDigits = 32;

  static Vec Load(const uint8_t* p) { return Load16(p); }
  static void Store(uint8_t* p, Vec v) { Store16(p, v); }

  // The value of each byte as a hex digit (meaningless where it is none),
  // and the mask of the bytes that are digits.
  static Vec Values(Vec bytes, uint32_t* mask) {
    const Vec digit = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const Vec isDigit = _mm_cmpeq_epi8(_mm_min_epu8(digit, _mm_set1_epi8(9)), digit);
    // Only A to F and a to f become a to f when bit 5 is set.
    const Vec letter = _mm_sub_epi8(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
    const Vec isLetter = _mm_cmpeq_epi8(_mm_min_epu8(letter, _mm_set1_epi8(5)), letter);
    *mask = static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(isDigit, isLetter)));
    return _mm_or_si128(_mm_and_si128(isDigit, digit),
                        _mm_and_si128(isLetter, _mm_add_epi8(letter, _mm_set1_epi8(10))));
  }

  static uint32_t LineEndMask(Vec bytes) {
    const Vec lineEnd = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                                  _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
                                     _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\f')));
    return static_cast<uint32_t>(_mm_movemask_epi8(lineEnd));
  }

  static uint32_t Count(uint32_t mask) {
    return kGather.count[mask & 0xFF] + kGather.count[mask >> 8 & 0xFF];
  }

  static void StoreSelected(uint8_t* to, Vec values, const uint8_t* control, uint32_t) {
    Store16(to, _mm_shuffle_epi8(values, Load16(control)));
  }

  static uint32_t Gather(Vec values, uint32_t mask, uint8_t* to) {
    if (mask == 0xFFFF) {
      Store16(to, values);
      return kBlock;
    }
    return Gather16(values, mask, to);
  }

  // 32 digits to 16 bytes.
  static void PackPlain(const uint8_t* digits, uint8_t* out) {
    Store16(out, _mm_packus_epi16(PairDigits16(digits), PairDigits16(digits + 16)));
  }

  // Whether a or b is among the 64 bytes at p.
  static bool AnyEqual(const uint8_t* p, uint8_t a, uint8_t b) {
    const Vec wantA = _mm_set1_epi8(static_cast<char>(a));
    const Vec wantB = _mm_set1_epi8(static_cast<char>(b));
    Vec hits = _mm_setzero_si128();
    for (int k = 0; k < 4; ++k) {
      const Vec bytes = Load16(p + 16 * k);
      hits = _mm_or_si128(hits,
                          _mm_or_si128(_mm_cmpeq_epi8(bytes, wantA), _mm_cmpeq_epi8(bytes, wantB)));
    }
    return _mm_movemask_epi8(hits) != 0;
  }
};

}  // namespace

extern const HexKernels kSsse3HexKernels = VectorKernels<Ssse3>();
