// SPDX-License-Identifier: GPL-2.0-or-later
#include "page_shape.h"

#include <Page.h>

#include <algorithm>

#include "page_model.h"

// Reads a page's crop box and rotation and derives the matrix and size of the page as shown.
// ShapeOf sorts the corners, which a file may give in either order, and the other functions rely
// on that.
PageShape ShapeOf(Page* page) {
  const PDFRectangle* crop = page->getCropBox();
  return {std::min(crop->x1, crop->x2), std::min(crop->y1, crop->y2), std::max(crop->x1, crop->x2),
          std::max(crop->y1, crop->y2), PageRotation(page)};
}

cairo_matrix_t ShownMatrix(const PageShape& s) {
  cairo_matrix_t m;
  switch (s.rotation) {
    case 90:
      // Gives x' = y - bottom and y' = x - left: with a 612 by 792 box at the origin, (612, 792)
      // lands on (792, 612).
      cairo_matrix_init(&m, 0, 1, 1, 0, -s.bottom, -s.left);
      break;
    case 180:
      cairo_matrix_init(&m, -1, 0, 0, 1, s.right, -s.bottom);
      break;
    case 270:
      cairo_matrix_init(&m, 0, -1, -1, 0, s.top, s.right);
      break;
    default:
      cairo_matrix_init(&m, 1, 0, 0, -1, -s.left, s.top);
      break;
  }
  return m;
}

double ShownWidth(const PageShape& s) {
  return s.rotation % 180 == 0 ? s.right - s.left : s.top - s.bottom;
}

double ShownHeight(const PageShape& s) {
  return s.rotation % 180 == 0 ? s.top - s.bottom : s.right - s.left;
}
