// SPDX-License-Identifier: GPL-2.0-or-later
// Acquired pages. A page holds its own reference to the engine's document,
// so it stays usable when its document handle is closed first.
#pragma once

#include "page_shape.h"
#include "registry.h"

struct EngineDocument;

struct PdfPageRec {
  EngineDocument* document;
  Page* page;  // the engine's, owned by its document
  PageShape shape;
};

Registry<PdfPageRec>& Pages();
// The page if it is live; raises otherwise.
PdfPageRec* LivePage(PdfPageRec* page);
