// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <limits.h>

#include "windows.h"

// Checks MulDiv, which multiplies two integers and divides by a third with rounding, on signs,
// halves, large products and failures. 200 / 3 = 66.67 gives 67, and 5 / -2 = -2.5 gives -3.
TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  } cases[] = {
      {2, 100, 3, 67},
      {1, 100, 3, 33},
      {-2, 100, 3, -67},
      {2, -100, 3, -67},
      {2, 100, -3, -67},
      {-2, -100, -3, -67},
      {-2, -100, 3, 67},
      {1, 1, 2, 1},
      {-1, 1, 2, -1},
      {3, 1, 2, 2},
      {-3, 1, 2, -2},
      {5, 1, -2, -3},
      {0, 100, 7, 0},
      {99, 100, 100, 99},
      {100, 100, 100, 100},
      // The 64-bit product keeps large intermediates exact.
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {65536, 65536, 65536, 65536},
      {-INT_MAX, 1, 1, -INT_MAX},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

// Results are symmetric: INT_MIN, which has no positive counterpart, is
// overflow too.
TEST(MulDiv, ZeroDivisorOrOverflowGivesMinusOne) {
  struct Case {
    int a, b, c;
  } cases[] = {
      {1, 1, 0},         {0, 0, 0},       {INT_MAX, 2, 1},     {INT_MIN, -1, 1},
      {65536, 65536, 1}, {INT_MIN, 1, 1}, {-1073741824, 2, 1},
  };
  // -1 is also a proper result, as for -1 * 1 / 2 above, so the value alone does not tell a caller
  // that the call failed. -1073741824 * 2 is exactly INT_MIN and counts as overflow.
  for (const Case& c : cases)
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), -1) << c.a << "*" << c.b << "/" << c.c;
}
