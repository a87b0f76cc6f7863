// SPDX-License-Identifier: GPL-2.0-or-later
// Page sizes the tests compute on their own: the info answer at a
// resolution, the strip's cells and the size a page is fitted to in a cell.
#pragma once

#include <stdint.h>

#include "pdf_maker.h"

struct PixelSize {
  int32_t width;
  int32_t height;
};

// Page i of a document whose pages all differ in size.
PdfPageSize DistinctPageSize(int index);

// The page size CmdGetInfo answers at a resolution index: whole points times
// the resolution over 72, truncated.
PixelSize InfoSize(const PdfPageSize& page, int resolutionIndex);

// The page's extent in pixels when it is fitted into a cell: the axis on
// which the page exceeds the cell by more decides the scale.
double FittedScale(const PdfPageSize& page, int cellWidth, int cellHeight);
