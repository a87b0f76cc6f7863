// Acquired pages. A page holds its own reference to poppler's document, so
// it stays usable when its document handle is closed first.
#pragma once

#include <poppler.h>

#include "page_shape.h"
#include "registry.h"

struct PdfPageRec {
  PopplerPage* poppler;
  PageShape shape;
};

Registry<PdfPageRec>& Pages();
// The page if it is live; raises otherwise.
PdfPageRec* LivePage(PdfPageRec* page);
