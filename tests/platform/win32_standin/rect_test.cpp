// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "windows.h"

namespace {

// Checks the RECT functions: emptiness, intersection, setting and copying, with null pointers
// among the arguments. This helper and Same keep the tables of cases short.
RECT Rect(int l, int t, int r, int b) { return RECT{l, t, r, b}; }

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// No width or height, or a negative one, makes a rectangle empty; negative coordinates alone do
// not, as -3 to -2 is one wide.
TEST(Rect, EmptinessFollowsRightLeftAndBottomTop) {
  struct Case {
    RECT rect;
    bool empty;
  } cases[] = {
      {Rect(0, 0, 10, 10), false}, {Rect(5, 0, 5, 10), true},  {Rect(0, 5, 10, 5), true},
      {Rect(10, 0, 0, 10), true},  {Rect(0, 10, 10, 0), true}, {Rect(-3, -3, -2, -2), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsRectEmpty(&c.rect) != FALSE, c.empty) << c.rect.left;
  EXPECT_TRUE(IsRectEmpty(nullptr));
}

// Right and bottom lie outside the rectangle, so two that merely touch at x = 10 do not intersect.
// A source with reversed edges counts as empty.
TEST(Rect, IntersectionOrAllZero) {
  struct Case {
    RECT a, b, expected;
    BOOL result;
  } cases[] = {
      {Rect(0, 0, 10, 10), Rect(5, 5, 20, 20), Rect(5, 5, 10, 10), TRUE},
      {Rect(0, 0, 10, 10), Rect(2, 3, 4, 5), Rect(2, 3, 4, 5), TRUE},
      {Rect(0, 0, 10, 10), Rect(20, 20, 30, 30), Rect(0, 0, 0, 0), FALSE},
      {Rect(0, 0, 10, 10), Rect(10, 0, 20, 10), Rect(0, 0, 0, 0), FALSE},
      {Rect(0, 0, 10, 10), Rect(3, 3, 3, 8), Rect(0, 0, 0, 0), FALSE},
      {Rect(0, 0, 10, 10), Rect(8, 8, 2, 2), Rect(0, 0, 0, 0), FALSE},
  };
  for (const Case& c : cases) {
    // Starts from values no case expects, so an output left unwritten shows up as a failure.
    RECT out = Rect(7, 7, 7, 7);
    EXPECT_EQ(IntersectRect(&out, &c.a, &c.b), c.result);
    EXPECT_TRUE(Same(out, c.expected))
        << out.left << "," << out.top << "," << out.right << "," << out.bottom;
  }
}

TEST(Rect, IntersectionMayOverwriteASource) {
  RECT a = Rect(0, 0, 10, 10), b = Rect(4, 4, 12, 12);
  // The destination is also the first source, so its old edges must still count for the whole
  // result.
  EXPECT_TRUE(IntersectRect(&a, &a, &b));
  EXPECT_TRUE(Same(a, Rect(4, 4, 10, 10)));
}

TEST(Rect, SetCopyAndEmpty) {
  RECT r, copy;
  EXPECT_TRUE(SetRect(&r, 1, 2, 3, 4));
  EXPECT_TRUE(CopyRect(&copy, &r));
  EXPECT_TRUE(Same(copy, Rect(1, 2, 3, 4)));
  EXPECT_TRUE(SetRectEmpty(&copy));
  EXPECT_TRUE(Same(copy, Rect(0, 0, 0, 0)));
  EXPECT_FALSE(CopyRect(nullptr, &r));
  EXPECT_FALSE(SetRect(nullptr, 0, 0, 1, 1));
}

}  // namespace
