// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "filter_api/filter_record.h"
#include "page_geometry.h"
#include "pixel_swap.h"

namespace {

// Checks the arithmetic that turns a PDF page into a preview raster: dpi table, fixed-point scale
// factors, page size in points, pixel size, row stride, buffer limits, and the red and blue swap
// on finished rows. The cases are tables of inputs and expected numbers, run without a document or
// a host. A resolution index becomes a dpi, then a scale, and PlanRaster multiplies the points by
// that scale to get the raster. FitScale is checked apart, since its scale comes from a target
// rectangle and not from the table.
constexpr int32_t kPoint = 0x10000;

TEST(PageGeometry, ResolutionTable) {
  struct Row {
    int32_t index, dpi, dotsPerKilometre, factor;
  };
  // Both derived columns round to the nearest integer: 120 dpi is 120 / 0.0254 * 1000 = 4724409.4
  // dots per kilometre, and 120 / 72 * 65536 = 109226.7 gives 109227.
  for (Row row : {Row{0, 72, 2834646, 65536}, Row{1, 96, 3779528, 87381},
                  Row{2, 120, 4724409, 109227}, Row{3, 300, 11811024, 273067}}) {
    EXPECT_EQ(PreviewDpi(row.index), row.dpi);
    EXPECT_EQ(DotsPerKilometre(PreviewDpi(row.index)), row.dotsPerKilometre);
    EXPECT_EQ(FixedScaleFactor(ResolutionScale(row.index)), row.factor);
  }
}

TEST(PageGeometry, IndexOutsideTheTableReads72Dpi) {
  for (int32_t index : {-1, 4, INT32_MIN, INT32_MAX}) EXPECT_EQ(PreviewDpi(index), 72);
}

TEST(PageGeometry, WholePointsRoundHalvesUp) {
  struct Row {
    int32_t from, to, points;
  };
  // 612.5 points round to 613, while one unit of 1/65536 less gives 612. The last row's distance
  // is 4294967295, which does not fit an int32_t, so the difference has to be taken in a wider or
  // unsigned type.
  for (Row row :
       {Row{0, 612 * kPoint, 612}, Row{0, 612 * kPoint + kPoint / 2, 613},
        Row{0, 612 * kPoint + kPoint / 2 - 1, 612},
        Row{0, static_cast<int32_t>(612.49 * kPoint), 612}, Row{792 * kPoint, 0, 792},
        Row{-10 * kPoint, 10 * kPoint, 20}, Row{0, 0, 0}, Row{INT32_MIN, INT32_MAX, 65536}}) {
    EXPECT_EQ(WholePoints(Distance(row.from, row.to)), row.points) << row.from << " to " << row.to;
  }
}

TEST(PageGeometry, PageSizeAtEachResolutionTruncates) {
  struct Row {
    int32_t points, index, pixels;
  };
  // At indices 2 and 3 a product that should be whole comes out one pixel short: 612 * 120 / 72 is
  // 1020, yet 1019 is expected. Changing the scale's computation or rounding here changes the
  // sizes reported for common pages.
  for (Row row : {Row{612, 0, 612}, Row{792, 0, 792}, Row{612, 1, 816}, Row{792, 1, 1056},
                  Row{612, 2, 1019}, Row{792, 2, 1319}, Row{612, 3, 2549}, Row{792, 3, 3299},
                  Row{595, 1, 793}, Row{842, 1, 1122}, Row{595, 2, 991}, Row{842, 2, 1403}}) {
    RasterPlan plan;
    ASSERT_EQ(PlanRaster(row.points, row.points, ResolutionScale(row.index), &plan), 0);
    EXPECT_EQ(plan.width, row.pixels) << row.points << " points at index " << row.index;
  }
}

TEST(PageGeometry, RowBytesRoundUpToFour) {
  struct Row {
    int32_t width, rowBytes;
  };
  // Three bytes a pixel, rounded up to a multiple of four: 5 pixels take 15 bytes and get 16, 4
  // pixels take exactly 12.
  for (Row row : {Row{1, 4}, Row{2, 8}, Row{3, 12}, Row{4, 12}, Row{5, 16}, Row{32767, 98304}})
    EXPECT_EQ(RasterRowBytes(row.width), row.rowBytes) << row.width;
}

TEST(PageGeometry, SwapRedBlueLeavesPaddingAlone) {
  std::vector<uint8_t> row = {1, 2, 3, 4, 5, 6, 0xEE, 0xEE};
  SwapRedBlue(row.data(), 2);
  EXPECT_EQ(row, (std::vector<uint8_t>{3, 2, 1, 6, 5, 4, 0xEE, 0xEE}));
  // A width of zero or below must change nothing, so the row still has the result of the first
  // swap.
  SwapRedBlue(row.data(), 0);
  SwapRedBlue(row.data(), -5);
  EXPECT_EQ(row, (std::vector<uint8_t>{3, 2, 1, 6, 5, 4, 0xEE, 0xEE}));
}

// Rows of every width up to a few vector steps: each pixel's first and last
// bytes change places, nothing behind the pixels is touched.
TEST(PageGeometry, SwapRedBlueOfEveryWidth) {
  for (int32_t width = 1; width <= 64; ++width) {
    // The 16 bytes beyond the stride catch a vector step that writes past the row. The pixel bytes
    // run from 0 to 191 at most, so none equals the filler 0xEE and a misplaced byte shows.
    std::vector<uint8_t> row(RasterRowBytes(width) + 16, 0xEE);
    for (int32_t i = 0; i < 3 * width; ++i) row[i] = static_cast<uint8_t>(i);
    std::vector<uint8_t> expected = row;
    for (int32_t p = 0; p < width; ++p) std::swap(expected[3 * p], expected[3 * p + 2]);
    SwapRedBlue(row.data(), width);
    EXPECT_EQ(row, expected) << width;
  }
}

TEST(PageGeometry, FactorStaysInRange) {
  EXPECT_EQ(FixedScaleFactor(0.5), 32768);
  EXPECT_EQ(FixedScaleFactor(0), 0);
  // Products beyond int32_t saturate instead of wrapping. NaN has no order to clamp by, so its
  // result is pinned as INT32_MAX.
  EXPECT_EQ(FixedScaleFactor(1e12), INT32_MAX);
  EXPECT_EQ(FixedScaleFactor(-1e12), INT32_MIN);
  EXPECT_EQ(FixedScaleFactor(__builtin_inf()), INT32_MAX);
  EXPECT_EQ(FixedScaleFactor(__builtin_nan("")), INT32_MAX);
}

TEST(PageGeometry, RasterPlans) {
  struct Row {
    int64_t width, height;
    double scale;
    int32_t status, w, h, rowBytes;
  };
  // An empty side is unsupported; a side above 32767 pixels or a buffer above 1 GiB is out of
  // memory. 21845 pixels need 65535 bytes, padded to 65536, and 16384 such rows are exactly 2^30
  // bytes; one more row is refused. The width 1 << 32 would become 0 if narrowed to 32 bits before
  // the check, and give the wrong status.
  for (Row row :
       {Row{100, 50, 1.0, 0, 100, 50, 300}, Row{5, 1, 1.0, 0, 5, 1, 16},
        Row{32767, 1, 1.0, 0, 32767, 1, 98304}, Row{0, 10, 1.0, StatusUnsupported, 0, 0, 0},
        Row{10, 0, 1.0, StatusUnsupported, 0, 0, 0}, Row{32768, 1, 1.0, StatusNoMemory, 0, 0, 0},
        Row{1, 32768, 1.0, StatusNoMemory, 0, 0, 0},
        Row{int64_t{1} << 32, 1, 1.0, StatusNoMemory, 0, 0, 0},
        Row{8000, 8000, 300 / 72.0, StatusNoMemory, 0, 0, 0},
        Row{30000, 30000, 1.0, StatusNoMemory, 0, 0, 0},
        Row{21845, 16384, 1.0, 0, 21845, 16384, 65536},
        Row{21845, 16385, 1.0, StatusNoMemory, 0, 0, 0},
        Row{32767, 32767, 1.0, StatusNoMemory, 0, 0, 0}}) {
    RasterPlan plan = {};
    EXPECT_EQ(PlanRaster(row.width, row.height, row.scale, &plan), row.status)
        << row.width << " x " << row.height;
    if (row.status == 0) {
      EXPECT_EQ(plan.width, row.w);
      EXPECT_EQ(plan.height, row.h);
      EXPECT_EQ(plan.rowBytes, row.rowBytes);
      EXPECT_EQ(plan.bufferSize, static_cast<size_t>(row.h) * row.rowBytes);
    }
  }
}

}  // namespace

namespace {

// Sizes are in points and are cut to 16.16 units, so 0.00002 becomes 1 unit, the smallest box that
// is not empty.
PdfFixedRect Box(double width, double height) {
  return {0, static_cast<PdfFixed>(height * kPoint), static_cast<PdfFixed>(width * kPoint), 0};
}

TEST(FitScale, DecidingAxis) {
  struct Row {
    double boxWidth, boxHeight;
    RECT rect;
    int32_t factor;
  };
  // The axis on which the box exceeds the rectangle by more points sets the scale, not the one
  // with the smaller ratio. For 200 x 100 in 150 x 50 both exceed by 50, and the height gives 50 /
  // 100, or 32768.
  for (Row row :
       {Row{612, 792, {0, 0, 100, 100}, 8275},   // 100 / 792
        Row{200, 100, {0, 0, 150, 50}, 32768},   // a tie: the height decides
        Row{300, 100, {0, 0, 100, 10}, 21845},   // 200 beyond the width, 90 beyond the height
        Row{300, 100, {100, 10, 0, 0}, 21845},   // the rectangle's order does not count
        Row{612, 792, {10, 20, 110, 70}, 4137},  // 50 / 792
        Row{0, 100, {0, 0, 50, 50}, 32768},      // no width: the height decides
        Row{100, 0, {0, 0, 50, 50}, 32768},      // no height: the width decides
        Row{0, 0, {0, 0, 50, 50}, 0}, Row{0.00002, 0.00002, {0, 0, 30000, 30000}, INT32_MAX}}) {
    EXPECT_EQ(FitScale(Box(row.boxWidth, row.boxHeight), row.rect), row.factor)
        << row.boxWidth << " x " << row.boxHeight;
  }
}

TEST(FitScale, ScaledPageMayOverrunTheOtherAxis) {
  // The width decides with 100 / 300, so the 100 point height becomes 33 although the rectangle is
  // 10 high.
  int32_t factor = FitScale(Box(300, 100), {0, 0, 100, 10});
  EXPECT_EQ(static_cast<int32_t>(100.0 * factor / 65536 + 0.5), 33);
}

}  // namespace
