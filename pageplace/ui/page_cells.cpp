// SPDX-License-Identifier: GPL-2.0-or-later
#include "page_cells.h"

#include <algorithm>

PageCells::Kept PageCells::Find(UINT item, int cellWidth, int cellHeight) {
  auto found = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) {
    return p.item == item && p.cellWidth == cellWidth && p.cellHeight == cellHeight;
  });
  if (found == pictures_.end()) return {nullptr, {0, 0}};
  std::rotate(found, found + 1, pictures_.end());
  return {pictures_.back().dc, pictures_.back().size};
}

PageCells::Kept PageCells::Make(HDC compatible, UINT item, int cellWidth, int cellHeight,
                                SIZE size) {
  Forget(item);
  if (pictures_.size() >= kKeptCellPictures) {
    Free(pictures_.front());
    pictures_.erase(pictures_.begin());
  }
  Picture picture = {item,
                     cellWidth,
                     cellHeight,
                     size,
                     CreateCompatibleDC(compatible),
                     CreateCompatibleBitmap(compatible, size.cx, size.cy),
                     nullptr};
  if (picture.dc && picture.bitmap) picture.previous = SelectObject(picture.dc, picture.bitmap);
  if (!picture.previous) {
    Free(picture);
    return {nullptr, {0, 0}};
  }
  PatBlt(picture.dc, 0, 0, size.cx, size.cy, WHITENESS);
  pictures_.push_back(picture);
  return {picture.dc, picture.size};
}

void PageCells::Forget(UINT item) {
  auto found = std::find_if(pictures_.begin(), pictures_.end(),
                            [&](const Picture& p) { return p.item == item; });
  if (found == pictures_.end()) return;
  Free(*found);
  pictures_.erase(found);
}

void PageCells::Clear() {
  for (const Picture& picture : pictures_) Free(picture);
  pictures_.clear();
}

void PageCells::Free(const Picture& picture) {
  if (picture.previous) SelectObject(picture.dc, picture.previous);
  if (picture.dc) DeleteDC(picture.dc);
  if (picture.bitmap) DeleteObject(picture.bitmap);
}
