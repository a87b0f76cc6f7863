// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cairo.h>
#include <stdint.h>

// The library error for a cairo status: 0, PdfErrNoMemory or PdfErrDrawing.
int32_t ErrorOfCairo(cairo_status_t status);
