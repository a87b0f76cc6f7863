// SPDX-License-Identifier: GPL-2.0-or-later
#include <string.h>

#include "mfc_fixture.h"

namespace {

// Checks the class library's strings and rectangles: text written through a raw buffer and then
// released, string resources that exist or are missing, and rectangles whose edges arrive in the
// wrong order.
TEST(CStringTest, FormatsIntoItsBufferWithWsprintf) {
  CString format;
  ASSERT_TRUE(format.LoadString(300));
  CString line;
  wsprintfA(line.GetBuffer(64), format, 3, 9);
  line.ReleaseBuffer();
  EXPECT_EQ(line, "Selected: 3 of 9");
  EXPECT_EQ(line.GetLength(), 16);
}

TEST(CStringTest, ReleaseBufferStopsAtTheZeroOrTheLengthGiven) {
  CString text("abcdef");
  // The copy puts its zero after two characters, so the release finds a length of 2 although six
  // characters stood there before.
  strcpy(text.GetBuffer(2), "xy");
  text.ReleaseBuffer();
  EXPECT_EQ(text, "xy");
  text = "abcdef";
  text.GetBuffer(0);
  // A given length cuts the text without any search for a zero.
  text.ReleaseBuffer(3);
  EXPECT_EQ(text, "abc");
}

TEST(CStringTest, MissingStringLeavesTheTextAsItWas) {
  CString text("kept");
  EXPECT_FALSE(text.LoadString(399));
  EXPECT_EQ(text, "kept");
  CString null(nullptr);
  EXPECT_TRUE(null.IsEmpty());
}

struct NormalizeCase {
  CRect given, normal;
};

TEST(CRectTest, NormalizeRectOrdersTheEdges) {
  const NormalizeCase cases[] = {
      {{10, 20, 30, 40}, {10, 20, 30, 40}}, {{30, 20, 10, 40}, {10, 20, 30, 40}},
      {{10, 40, 30, 20}, {10, 20, 30, 40}}, {{30, 40, 10, 20}, {10, 20, 30, 40}},
      {{5, 5, 5, 5}, {5, 5, 5, 5}},
  };
  // Taken by value, because NormalizeRect changes the rectangle in place and the table is const.
  for (NormalizeCase c : cases) {
    c.given.NormalizeRect();
    EXPECT_EQ(c.given.left, c.normal.left);
    EXPECT_EQ(c.given.top, c.normal.top);
    EXPECT_EQ(c.given.right, c.normal.right);
    EXPECT_EQ(c.given.bottom, c.normal.bottom);
    EXPECT_GE(c.given.Width(), 0);
    EXPECT_GE(c.given.Height(), 0);
  }
}

}  // namespace
