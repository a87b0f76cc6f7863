// Built for processors with SSSE3; called only after the processor check.
#include <tmmintrin.h>

#include "pixel_swap.h"

// Five pixels a step: 16 bytes loaded and stored, the last one as it was. A
// step runs only while six pixels remain, so it never touches the padding.
// Answers the pixels done.
int32_t SwapRedBlueSsse3(uint8_t* row, int32_t count) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15);
  int32_t i = 0;
  for (; count - i >= 6; i += 5, row += 15) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm_shuffle_epi8(pixels, order));
  }
  return i;
}
