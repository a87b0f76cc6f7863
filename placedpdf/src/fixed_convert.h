// SPDX-License-Identifier: GPL-2.0-or-later
// Conversions between doubles and 16.16 fixed point.
#pragma once

#include <cairo.h>

#include "placedpdf/types.h"

inline double FixedToDouble(PdfFixed value) { return value / 65536.0; }

// The nearest 16.16 value; false when value is outside the 16.16 range.
bool FixedFromDouble(double value, PdfFixed* fixed);

cairo_matrix_t MatrixFromFixed(const PdfFixedMatrix& matrix);
// False when an entry is outside the 16.16 range.
bool MatrixToFixed(const cairo_matrix_t& matrix, PdfFixedMatrix* fixed);
