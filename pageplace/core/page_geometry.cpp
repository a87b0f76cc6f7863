// SPDX-License-Identifier: GPL-2.0-or-later
#include "page_geometry.h"

#include <math.h>

#include "filter_api/filter_record.h"
#include "placedpdf/placedpdf.h"

namespace {

constexpr double kOneSeventySecond = 1.0 / 72;
constexpr double kDotsPerKilometrePerDpi = 39370.07874015748;

}  // namespace

int32_t PreviewDpi(int32_t resolutionIndex) {
  if (resolutionIndex < 0 || resolutionIndex >= PREVIEW_DPI_COUNT) return previewDpi[0];
  return previewDpi[resolutionIndex];
}

double ResolutionScale(int32_t resolutionIndex) {
  return PreviewDpi(resolutionIndex) * kOneSeventySecond;
}

// At 72 dots per inch the product is about 2834645.67, which gives 2834646.
int32_t DotsPerKilometre(int32_t dotsPerInch) {
  return static_cast<int32_t>(lround(dotsPerInch * kDotsPerKilometrePerDpi));
}

int64_t Distance(int32_t from, int32_t to) {
  // Widening before the subtraction keeps the full span exact: INT32_MIN to INT32_MAX gives
  // 4294967295.
  int64_t extent = static_cast<int64_t>(to) - from;
  return extent < 0 ? -extent : extent;
}

// Adding 0x8000, half a point, before the shift rounds: 0x18000, or 1.5 points, gives 2.
int32_t WholePoints(int64_t length) { return static_cast<int32_t>((length + 0x8000) >> 16); }

int32_t FixedScaleFactor(double scale) {
  double factor = scale * 65536 + 0.5;
  if (!(factor < INT32_MAX)) return INT32_MAX;  // also for NaN
  if (factor <= INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(factor);
}

PdfFixedRect PageBox(PdfPage page, const PdfFixedMatrix& matrix) {
  PdfFixedRect box = {};
  PDPageGetCropBox(page, &box);
  FixedMatrixTransformRect(&box, &matrix, &box);
  return box;
}

int64_t BoxWidth(const PdfFixedRect& box) { return Distance(box.left, box.right); }
int64_t BoxHeight(const PdfFixedRect& box) { return Distance(box.bottom, box.top); }

int32_t FitScale(const PdfFixedRect& box, const RECT& rect) {
  double sw = BoxWidth(box) / 65536.0;
  double sh = BoxHeight(box) / 65536.0;
  double dw = static_cast<double>(Distance(rect.left, rect.right));
  double dh = static_cast<double>(Distance(rect.bottom, rect.top));
  if (sw == 0 && sh == 0) return 0;
  // A 612 x 792 point box in a 300 x 400 rectangle exceeds it by 312 and 392, so the height
  // decides: 400 / 792 gives the factor 33099. The zero tests keep the divisor from being 0.
  bool heightDecides = sw == 0 || (sh != 0 && sh - dh >= sw - dw);
  return FixedScaleFactor(heightDecides ? dh / sh : dw / sw);
}

// A width of 5 needs 15 bytes and gets 16.
int32_t RasterRowBytes(int32_t width) { return (3 * width + 3) & ~3; }

int32_t PlanRaster(int64_t width, int64_t height, double scale, RasterPlan* plan) {
  double w = trunc(width * scale);
  double h = trunc(height * scale);
  // The negated comparisons also refuse NaN.
  if (!(w >= 1) || !(h >= 1)) return StatusUnsupported;
  // The sides are bounded while still doubles, so the casts below and the row byte sum stay within
  // int32.
  if (w > kMaxRasterSide || h > kMaxRasterSide) return StatusNoMemory;
  int32_t rowBytes = RasterRowBytes(static_cast<int32_t>(w));
  int64_t bytes = static_cast<int64_t>(h) * rowBytes;
  if (bytes > kMaxRasterBytes) return StatusNoMemory;
  *plan = {static_cast<int32_t>(w), static_cast<int32_t>(h), rowBytes, static_cast<size_t>(bytes)};
  return 0;
}
