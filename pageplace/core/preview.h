// SPDX-License-Identifier: GPL-2.0-or-later
// The 24-bit preview raster of a page, rendered by the library and handed
// to the host in one row call.
#pragma once

#include "filter_api/filter_record.h"
#include "module_state.h"
#include "placedpdf/types.h"

// Renders and delivers the preview. On failure it maps the error, releases
// what it made and raises the filter's failure into the caller's frame.
void RenderPreview(FilterRecord* record, PdfPage page, const PageSelection* selection);

// Multiplies the six entries of matrix by a 16.16 factor; the translation
// scales with the rest.
void ScaleMatrix(PdfFixedMatrix* matrix, PdfFixed factor);
