// SPDX-License-Identifier: GPL-2.0-or-later
// The bulk hex operations 32 characters at a time. This file alone is built
// for processors with AVX2, and its code runs only after hex_decoder.cpp has
// checked the processor, so it holds no inline code that other files share.
#include <immintrin.h>

#include "hex_vector.h"

namespace {

struct Avx2 {
  using Vec = __m256i;
  static constexpr uint32_t kBlock = 32;
  static constexpr uint32_t kPlainDigits = 64;

  static Vec Load(const uint8_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  static void Store(uint8_t* p, Vec v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

  // The value of each byte as a hex digit (meaningless where it is none),
  // and the mask of the bytes that are digits. Each half of a byte picks a
  // class from a table: 1 for the low halves 0 to 9 and the high half 3, 2
  // for 1 to 6 and the high halves 4 and 6; a digit is a byte whose two
  // classes meet. Letters add 9 to their low half.
  static Vec Values(Vec bytes, uint32_t* mask) {
    const Vec lowHalf = _mm256_set1_epi8(0x0F);
    const Vec low = _mm256_and_si256(bytes, lowHalf);
    const Vec high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), lowHalf);
    const Vec lowClass = _mm256_setr_epi8(1, 3, 3, 3, 3, 3, 3, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 3, 3,
                                          3, 3, 3, 3, 1, 1, 1, 0, 0, 0, 0, 0, 0);
    const Vec highClass = _mm256_setr_epi8(0, 0, 0, 1, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                           1, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const Vec letterAdd = _mm256_setr_epi8(0, 0, 0, 0, 9, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                           0, 9, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const Vec classes =
        _mm256_and_si256(_mm256_shuffle_epi8(lowClass, low), _mm256_shuffle_epi8(highClass, high));
    *mask = ~static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(classes, _mm256_setzero_si256())));
    return _mm256_add_epi8(low, _mm256_shuffle_epi8(letterAdd, high));
  }

  static uint32_t LineEndMask(Vec bytes) {
    const Vec lineEnd =
        _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\r')),
                                        _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\n'))),
                        _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\f')));
    return static_cast<uint32_t>(_mm256_movemask_epi8(lineEnd));
  }

  static uint32_t Count(uint32_t mask) { return static_cast<uint32_t>(__builtin_popcount(mask)); }

  // The shuffle works within each half: the halves' digits go out one
  // behind the other.
  static void StoreSelected(uint8_t* to, Vec values, const uint8_t* control, uint32_t lowDigits) {
    const Vec moved =
        _mm256_shuffle_epi8(values, _mm256_load_si256(reinterpret_cast<const __m256i*>(control)));
    Store16(to, _mm256_castsi256_si128(moved));
    Store16(to + lowDigits, _mm256_extracti128_si256(moved, 1));
  }

  // The 32-byte compaction of text whose lines are not regular.
  static uint32_t Gather(Vec values, uint32_t mask, uint8_t* to) {
    if (mask == 0xFFFFFFFF) {
      Store(to, values);
      return kBlock;
    }
    const uint32_t low = Gather16(_mm256_castsi256_si128(values), mask & 0xFFFF, to);
    return low + Gather16(_mm256_extracti128_si256(values, 1), mask >> 16, to + low);
  }

  // 64 digits to 32 bytes: the pack works within halves, the permutation
  // puts its four quarters in order.
  static void PackPlain(const uint8_t* digits, uint8_t* out) {
    const Vec weights = _mm256_set1_epi16(0x0110);
    const Vec front = _mm256_maddubs_epi16(Load(digits), weights);
    const Vec back = _mm256_maddubs_epi16(Load(digits + 32), weights);
    Store(out, _mm256_permute4x64_epi64(_mm256_packus_epi16(front, back), 0xD8));
  }

  // Whether a or b is among the 128 bytes at p.
  static bool AnyEqual(const uint8_t* p, uint8_t a, uint8_t b) {
    const Vec wantA = _mm256_set1_epi8(static_cast<char>(a));
    const Vec wantB = _mm256_set1_epi8(static_cast<char>(b));
    Vec hits = _mm256_setzero_si256();
    for (int k = 0; k < 4; ++k) {
      const Vec bytes = Load(p + 32 * k);
      hits = _mm256_or_si256(
          hits, _mm256_or_si256(_mm256_cmpeq_epi8(bytes, wantA), _mm256_cmpeq_epi8(bytes, wantB)));
    }
    return !_mm256_testz_si256(hits, hits);
  }
};

}  // namespace

extern const HexKernels kAvx2HexKernels = VectorKernels<Avx2>();
