// SPDX-License-Identifier: GPL-2.0-or-later
// Corrections to the document structure comments of the renderer's
// PostScript: bounding boxes of whole pages, and the font entries of the
// print in the setup section.
#pragma once

#include <stdint.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct PageBox {
  double width, height;  // points
};

// Edits the PostScript as the renderer writes it: replaces %%BoundingBox in
// the header by the box holding every page (with a %%HiResBoundingBox behind
// it), the %%PageBoundingBox of each page's setup by that page's box, and
// puts entries first in the setup section (making one before the first page
// when there is none). The edited text goes to sink in pieces of whole
// lines, piece bytes or more but for the last, so that no copy of the whole
// is ever kept. Feed and Finish answer the first nonzero answer of sink, or
// 0, and throw std::bad_alloc.
using DscSink = std::function<int32_t(std::string_view)>;

class DscEditor {
 public:
  DscEditor(std::vector<PageBox> pages, std::string entries, size_t piece, DscSink sink);

  // Edits the whole lines of chunk; a line that goes on in the next chunk
  // waits for it.
  int32_t Feed(std::string_view chunk);
  // Edits what is left and hands out the rest.
  int32_t Finish();

 private:
  void Line(std::string_view line);
  void HeaderLine(std::string_view line);
  int32_t Flush();

  const std::vector<PageBox> pages_;
  const std::string entries_;
  const size_t piece_;
  const DscSink sink_;
  std::string partLine_;
  std::string out_;
  bool inHeader_ = true;
  bool inPageSetup_ = false;
  bool entriesPlaced_ = false;
  int page_ = 0;
};

// "%%BoundingBox: 0 0 613 792" for 612.5 x 792, "%%HiResBoundingBox: 0 0 612.5 792".
std::string BoundingBoxLine(const char* keyword, PageBox box);
std::string HiResBoundingBoxLine(PageBox box);
