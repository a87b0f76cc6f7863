// SPDX-License-Identifier: GPL-2.0-or-later
// The width of the strip's columns: the width page 1 has when it is drawn
// at the full item height.
#pragma once

#include "placedpdf/types.h"

// The widest column the strip is given, in pixels.
constexpr int kMaxColumnWidth = 32767;

// truncate(page width * itemHeight / page height), at most kMaxColumnWidth.
// A page without width or height has no proportions to give: its columns are
// as wide as the items are high.
int ColumnWidth(const PdfFixedRect& pageBox, int itemHeight);
