/*
 * Computes the page sizes, pixel sizes and scales that tests compare against.
 */
#include "page_sizes.h"

#include <math.h>

PdfPageSize DistinctPageSize(int index) { return {300.0 + 24 * index, 400.0 + 10 * index}; }

PixelSize InfoSize(const PdfPageSize& page, int resolutionIndex) {
  const int dpi[] = {72, 96, 120, 300};
  double scale = dpi[resolutionIndex] * (1.0 / 72);
  // The page is rounded to whole points before scaling, and the product is cut off: a width of
  // 595.3 at 300 dpi gives 595 * 4.1667 = 2479, not 2480.
  return {static_cast<int32_t>(lround(page.width) * scale),
          static_cast<int32_t>(lround(page.height) * scale)};
}

double FittedScale(const PdfPageSize& page, int cellWidth, int cellHeight) {
  // The side with the larger overhang in points decides, and height wins a tie. A page of 300 x
  // 400 in a cell of 100 x 100 overhangs by 200 and 300, so the scale is 100 / 400 = 0.25.
  bool heightDecides = page.height - cellHeight >= page.width - cellWidth;
  return heightDecides ? cellHeight / page.height : cellWidth / page.width;
}
