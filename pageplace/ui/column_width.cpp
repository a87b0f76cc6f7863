// SPDX-License-Identifier: GPL-2.0-or-later
#include "column_width.h"

#include "page_geometry.h"

int ColumnWidth(const PdfFixedRect& pageBox, int itemHeight) {
  double width = BoxWidth(pageBox) / 65536.0;
  double height = BoxHeight(pageBox) / 65536.0;
  if (width == 0 || height == 0) return itemHeight;
  double scale = itemHeight / height;
  double columnWidth = width * scale;
  // Compared as a double, before the cast could overflow.
  if (columnWidth >= kMaxColumnWidth) return kMaxColumnWidth;
  return static_cast<int>(columnWidth);
}
