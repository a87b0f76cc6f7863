// SPDX-License-Identifier: GPL-2.0-or-later
// MulDiv: a * b / c through a 64-bit product, rounded to nearest with halves
// away from zero. A zero divisor or a result outside -INT32_MAX..INT32_MAX
// gives -1: the platform keeps results symmetric, so INT32_MIN is overflow.
#include <stdint.h>

#include "windows.h"

int WINAPI MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  int64_t product = (int64_t)a * b;
  int64_t quotient = product / c;
  int64_t remainder = product % c;
  int64_t absRemainder = remainder < 0 ? -remainder : remainder;
  int64_t absDivisor = c < 0 ? -(int64_t)c : c;
  if (2 * absRemainder >= absDivisor) quotient += ((product < 0) == (c < 0)) ? 1 : -1;
  if (quotient > INT32_MAX || quotient < -INT32_MAX) return -1;
  return (int)quotient;
}
