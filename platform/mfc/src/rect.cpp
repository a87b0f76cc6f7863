// SPDX-License-Identifier: GPL-2.0-or-later
#include <utility>

#include "afxwin.h"

// Changes a rectangle in place: normalizing swaps reversed edges, offsetting keeps width and
// height.
void CRect::NormalizeRect() {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
}

void CRect::OffsetRect(int dx, int dy) {
  left += dx;
  right += dx;
  top += dy;
  bottom += dy;
}
