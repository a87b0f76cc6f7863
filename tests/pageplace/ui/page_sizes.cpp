// SPDX-License-Identifier: GPL-2.0-or-later
#include "page_sizes.h"

#include <math.h>

#include "pageplace/resource_ids.h"

// Works out expected page sizes and fit scales by arithmetic alone, for tests to compare with info
// answers and drawn cells.
PdfPageSize DistinctPageSize(int index) { return {300.0 + 24 * index, 400.0 + 10 * index}; }

PixelSize InfoSize(const PdfPageSize& page, int resolutionIndex) {
  double scale = previewDpi[resolutionIndex] * (1.0 / 72);
  return {static_cast<int32_t>(lround(page.width) * scale),
          static_cast<int32_t>(lround(page.height) * scale)};
}

double FittedScale(const PdfPageSize& page, int cellWidth, int cellHeight) {
  // A 792 x 612 page exceeds a 100 x 130 cell by 692 across and 482 down, so the width decides; a
  // tie goes to the height.
  bool heightDecides = page.height - cellHeight >= page.width - cellWidth;
  return heightDecides ? cellHeight / page.height : cellWidth / page.width;
}
