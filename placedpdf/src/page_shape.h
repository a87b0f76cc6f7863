// SPDX-License-Identifier: GPL-2.0-or-later
// Where a page lies: its crop box in user space and its rotation, and the
// matrix from user space to the page as shown (72 dots per inch, y down,
// origin at the top-left corner), which is the engine's drawing space.
#pragma once

#include <cairo.h>

class Page;

struct PageShape {
  double left, bottom, right, top;  // crop box, left <= right, bottom <= top
  int rotation;                     // 0, 90, 180 or 270, clockwise
};

PageShape ShapeOf(Page* page);
cairo_matrix_t ShownMatrix(const PageShape& shape);
// Width and height of the page as shown, in points.
double ShownWidth(const PageShape& shape);
double ShownHeight(const PageShape& shape);
