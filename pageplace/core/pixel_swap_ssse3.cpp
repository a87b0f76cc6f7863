// SPDX-License-Identifier: GPL-2.0-or-later
// Built for processors with SSSE3; called only after the processor check.
#include <tmmintrin.h>

#include "pixel_swap.h"

namespace {

__m128i Load(const uint8_t* bytes) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

void Store(uint8_t* bytes, __m128i value) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), value);
}

}  // namespace

// Sixteen pixels a step: their 48 bytes as three blocks of 16, each block
// put together from the bytes of the blocks whose pixels it shares (-1
// takes nothing). A step loads nothing that an earlier one stored, so no
// load waits for a store it half overlaps, as steps of five overlapping
// pixels did at several times the cost of the whole pass. A step runs only
// while sixteen pixels remain, so it never touches the padding. Answers the
// pixels done.
int32_t SwapRedBlueSsse3(uint8_t* row, int32_t count) {
  const __m128i first = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, -1);
  const __m128i firstFromSecond =
      _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1);
  const __m128i secondFromFirst =
      _mm_setr_epi8(-1, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i second = _mm_setr_epi8(0, -1, 4, 3, 2, 7, 6, 5, 10, 9, 8, 13, 12, 11, -1, 15);
  const __m128i secondFromThird =
      _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, -1);
  const __m128i thirdFromSecond =
      _mm_setr_epi8(14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i third = _mm_setr_epi8(-1, 3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10, 15, 14, 13);
  int32_t i = 0;
  for (; count - i >= 16; i += 16, row += 48) {
    const __m128i a = Load(row), b = Load(row + 16), c = Load(row + 32);
    Store(row, _mm_or_si128(_mm_shuffle_epi8(a, first), _mm_shuffle_epi8(b, firstFromSecond)));
    Store(row + 16, _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, secondFromFirst),
                                              _mm_shuffle_epi8(b, second)),
                                 _mm_shuffle_epi8(c, secondFromThird)));
    Store(row + 32, _mm_or_si128(_mm_shuffle_epi8(b, thirdFromSecond), _mm_shuffle_epi8(c, third)));
  }
  return i;
}
