// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures of the strip's cells as they were drawn, each a memory context of
// the cell's size or larger (a page may run over its cell): a cell drawn
// again while its page and size stay the same is laid over the list from its
// picture instead of being rendered again, as scrolling back, or a column
// that was cut at the edge coming into view, asks for. The pictures of the
// cells drawn last are kept, a bounded number.
#pragma once

#include <vector>

#include "platform_win32.h"

// A few screenfuls of the dialog's strip: at its usual cell size, 2 MB.
constexpr size_t kKeptCellPictures = 64;

class PageCells {
 public:
  struct Kept {
    HDC dc;  // null when there is none
    SIZE size;
  };

  PageCells() = default;
  ~PageCells() { Clear(); }
  PageCells(const PageCells&) = delete;
  PageCells& operator=(const PageCells&) = delete;

  // The picture of item drawn for a cell of this size, if one is kept.
  Kept Find(UINT item, int cellWidth, int cellHeight);
  // A new white picture of size for item in a cell of cellWidth x
  // cellHeight, in place of the oldest when the pictures are many; none when
  // no context or bitmap can be made.
  Kept Make(HDC compatible, UINT item, int cellWidth, int cellHeight, SIZE size);
  // Lets the picture of item go.
  void Forget(UINT item);
  void Clear();

 private:
  struct Picture {
    UINT item;
    int cellWidth;
    int cellHeight;
    SIZE size;
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
  };
  static void Free(const Picture& picture);

  std::vector<Picture> pictures_;  // the one used last at the back
};
