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

// Replaces %%BoundingBox in the header by the box holding every page (with a
// %%HiResBoundingBox behind it), the %%PageBoundingBox of each page's setup
// by that page's box, and puts entries first in the setup section (making
// one before the first page when there is none). The edited PostScript goes
// to sink in pieces of whole lines, piece bytes or more but for the last, so
// that no second copy of the whole is kept. Stops at the first nonzero answer of sink
// and answers it, or 0. Throws std::bad_alloc.
using DscSink = std::function<int32_t(std::string_view)>;
int32_t EditDsc(std::string_view postscript, const std::vector<PageBox>& pages,
                std::string_view entries, size_t piece, const DscSink& sink);

// "%%BoundingBox: 0 0 613 792" for 612.5 x 792, "%%HiResBoundingBox: 0 0 612.5 792".
std::string BoundingBoxLine(const char* keyword, PageBox box);
std::string HiResBoundingBoxLine(PageBox box);
