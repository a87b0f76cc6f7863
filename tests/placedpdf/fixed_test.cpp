// SPDX-License-Identifier: GPL-2.0-or-later
// 16.16 arithmetic: products and transformed rectangles.
#include <gtest/gtest.h>

#include "library_test.h"

namespace {

// The cast drops what lies below 1/65536, and the value must lie from -32768 to just under 32768
// to fit. F(-1.5) is exactly -98304.
constexpr PdfFixed F(double value) { return static_cast<PdfFixed>(value * 65536); }

// Ties round towards plus infinity: 0x8000 * 1 is half a step and gives 1, -0x8000 * 1 gives 0.
// Products beyond 32 bits stop at the nearer end of the range instead of wrapping.
TEST(FixedTest, ProductsRoundAndHoldTheirRange) {
  struct Row {
    PdfFixed a, b, product;
  } rows[] = {
      {F(1), F(1), F(1)},
      {F(2), F(0.5), F(1)},
      {F(-1.5), F(2), F(-3)},
      {F(1), 87381, 87381},
      {F(612), 87381, 53477172},  // 612 * 1.3333282
      {1, 1, 0},
      {0x8000, 1, 1},   // half of the smallest step rounds up
      {-0x8000, 1, 0},  // and so does minus a half
      {-0x8001, 1, -1},
      {INT32_MAX, INT32_MAX, INT32_MAX},
      {INT32_MIN, INT32_MAX, INT32_MIN},
      {INT32_MIN, INT32_MIN, INT32_MAX},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FixedMul(row.a, row.b), row.product) << row.a << " * " << row.b;
    EXPECT_EQ(FixedMul(row.b, row.a), row.product) << row.b << " * " << row.a;
  }
}

TEST(FixedTest, TransformedRectangleIsTheBoxOfItsCorners) {
  // Rectangles list left, top, right, bottom, with top the larger y. A matrix maps x to a*x + c*y
  // + h and y to b*x + d*y + v, so the flip in "page to device" swaps the edges and the result
  // must be put in order again.
  const PdfFixedRect letter{0, F(792), F(612), 0};
  struct Row {
    const char* name;
    PdfFixedMatrix matrix;
    PdfFixedRect box, expected;
  } rows[] = {
      {"identity", {F(1), 0, 0, F(1), 0, 0}, letter, letter},
      {"page to device", {F(1), 0, 0, F(-1), 0, F(792)}, letter, letter},
      {"quarter turn", {0, F(1), F(1), 0, 0, 0}, letter, {0, F(612), F(792), 0}},
      {"scaled by 96/72",
       {87381, 0, 0, -87381, 0, FixedMul(F(792), 87381)},
       letter,
       {0, FixedMul(F(792), 87381), FixedMul(F(612), 87381), 0}},
      {"moved",
       {F(1), 0, 0, F(1), F(-10), F(20)},
       {F(10), F(50), F(30), F(5)},
       {0, F(70), F(20), F(25)}},
      {"held at the ends",
       {F(2), 0, 0, F(2), F(30000), F(-30000)},
       {0, F(10000), F(10000), 0},
       {F(30000), F(-10000), INT32_MAX, F(-30000)}},
  };
  for (const Row& row : rows) {
    PdfFixedRect out{};
    ASSERT_EQ(InFrame([&] { FixedMatrixTransformRect(&out, &row.matrix, &row.box); }), 0);
    EXPECT_EQ(out.left, row.expected.left) << row.name;
    EXPECT_EQ(out.top, row.expected.top) << row.name;
    EXPECT_EQ(out.right, row.expected.right) << row.name;
    EXPECT_EQ(out.bottom, row.expected.bottom) << row.name;
  }
}

TEST(FixedTest, TransformMayWriteOverItsInput) {
  // The turn swaps x and y, so each new edge depends on an old edge of the other axis. Were right
  // overwritten with 792 before top was worked out, top would come out as 792 instead of 612.
  const PdfFixedMatrix turn{0, F(1), F(1), 0, 0, 0};
  PdfFixedRect box{0, F(792), F(612), 0};
  ASSERT_EQ(InFrame([&] { FixedMatrixTransformRect(&box, &turn, &box); }), 0);
  EXPECT_EQ(box.top, F(612));
  EXPECT_EQ(box.right, F(792));
}

TEST(FixedTest, TransformWithoutRectanglesIsRefused) {
  const PdfFixedMatrix identity{F(1), 0, 0, F(1), 0, 0};
  PdfFixedRect box{};
  // Each pointer is null in turn while the other two are valid, so each refusal can come only from
  // that argument.
  EXPECT_EQ(InFrame([&] { FixedMatrixTransformRect(nullptr, &identity, &box); }),
            PdfErrBadParameter);
  EXPECT_EQ(InFrame([&] { FixedMatrixTransformRect(&box, nullptr, &box); }), PdfErrBadParameter);
  EXPECT_EQ(InFrame([&] { FixedMatrixTransformRect(&box, &identity, nullptr); }),
            PdfErrBadParameter);
}

}  // namespace
