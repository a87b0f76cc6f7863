// Where a page lies: its crop box in user space and its rotation, and the
// matrix from user space to the page as shown (72 dots per inch, y down,
// origin at the top-left corner), which is poppler's drawing space.
#pragma once

#include <cairo.h>
#include <poppler.h>

struct PageShape {
  double left, bottom, right, top;  // crop box, left <= right, bottom <= top
  int rotation;                     // 0, 90, 180 or 270, clockwise
};

// rotation as PageRotation tells it.
PageShape ShapeOf(PopplerPage* page, int rotation);
cairo_matrix_t ShownMatrix(const PageShape& shape);
// Width and height of the page as shown, in points.
double ShownWidth(const PageShape& shape);
double ShownHeight(const PageShape& shape);
