// SPDX-License-Identifier: GPL-2.0-or-later
// Built for processors with SSSE3; called only after the processor check.
#include <tmmintrin.h>

#include "port_surface.h"

int CopyRowOutSsse3(const uint32_t* from, uint8_t* to, int width) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  int x = 0;
  for (; width - x >= 6; x += 4, to += 12) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_shuffle_epi8(pixels, order));
  }
  return x;
}
