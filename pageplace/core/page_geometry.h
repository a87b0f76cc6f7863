// SPDX-License-Identifier: GPL-2.0-or-later
// Page sizes, resolutions and raster sizes of the preview, in the library's
// 16.16 fixed-point units and whole pixels.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "pageplace/limits.h"
#include "pageplace/resource_ids.h"
#include "placedpdf/types.h"
#include "platform_win32.h"

// previewDpi[resolutionIndex]; 72 for an index outside the table.
int32_t PreviewDpi(int32_t resolutionIndex);
// The resolution as a factor of 72 dots per inch.
double ResolutionScale(int32_t resolutionIndex);
// Dots per kilometre, rounded half away from zero.
int32_t DotsPerKilometre(int32_t dotsPerInch);

// Distance between two coordinates, exact and non-negative.
int64_t Distance(int32_t from, int32_t to);
// A 16.16 length rounded to whole points, halves up.
int32_t WholePoints(int64_t length);
// truncate(scale * 65536 + 0.5), held within the int32 range.
int32_t FixedScaleFactor(double scale);

// The page's crop box transformed by matrix.
PdfFixedRect PageBox(PdfPage page, const PdfFixedMatrix& matrix);

// Width and height of a 16.16 page box, exact and non-negative.
int64_t BoxWidth(const PdfFixedRect& box);
int64_t BoxHeight(const PdfFixedRect& box);

// The 16.16 factor that fits a page box into a pixel rectangle: the axis on
// which the page exceeds the rectangle by more decides, the height on a tie.
// An axis along which the box has no extent cannot decide; a box without
// extent on both gives 0.
int32_t FitScale(const PdfFixedRect& box, const RECT& rect);

// Row bytes of a 24-bit raster: 3 * width rounded up to a multiple of 4.
int32_t RasterRowBytes(int32_t width);

// The raster the preview is rendered into.
struct RasterPlan {
  int32_t width;
  int32_t height;
  int32_t rowBytes;
  size_t bufferSize;
};

// Plans a raster of truncate(width * scale) by truncate(height * scale)
// pixels. Returns 0, or the status that refuses it: StatusUnsupported for a
// raster without pixels, StatusNoMemory for one beyond the raster limits.
int32_t PlanRaster(int64_t width, int64_t height, double scale, RasterPlan* plan);
