// SPDX-License-Identifier: GPL-2.0-or-later
// What the engine's document model tells beyond drawing: the rotation of a
// page and the fonts it uses.
#pragma once

#include <stdint.h>

#include <vector>

#include "fonts.h"

class Page;
struct EngineDocument;

// 0, 90, 180 or 270: the clockwise turn of the page as shown.
int PageRotation(Page* page);

// Finds the fonts page index uses, each once, subset tags removed. Answers 0,
// or PdfErrTooComplex when its resources nest beyond the engine's bound.
// Throws std::bad_alloc.
int32_t PageFonts(EngineDocument* document, int index, std::vector<PdfFontRec>* fonts);
