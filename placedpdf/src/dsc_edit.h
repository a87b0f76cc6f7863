// Corrections to the document structure comments of the renderer's
// PostScript: bounding boxes of whole pages, and the font entries of the
// print in the setup section.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct PageBox {
  double width, height;  // points
};

// Replaces %%BoundingBox in the header by the box holding every page (with a
// %%HiResBoundingBox behind it), the %%PageBoundingBox of each page's setup
// by that page's box, and puts entries first in the setup section (making
// one before the first page when there is none). Throws std::bad_alloc.
std::string EditDsc(std::string_view postscript, const std::vector<PageBox>& pages,
                    std::string_view entries);

// "%%BoundingBox: 0 0 613 792" for 612.5 x 792, "%%HiResBoundingBox: 0 0 612.5 792".
std::string BoundingBoxLine(const char* keyword, PageBox box);
std::string HiResBoundingBoxLine(PageBox box);
