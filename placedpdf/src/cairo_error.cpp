// SPDX-License-Identifier: GPL-2.0-or-later
#include "cairo_error.h"

#include "placedpdf/errors.h"

// Every cairo failure other than lack of memory becomes the one drawing error.
int32_t ErrorOfCairo(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return 0;
  return status == CAIRO_STATUS_NO_MEMORY ? PdfErrNoMemory : PdfErrDrawing;
}
