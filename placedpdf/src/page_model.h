// What the engine's document model tells beyond drawing: the rotation of a
// page and the fonts it uses.
#pragma once

#include <vector>

#include "fonts.h"

class Page;
struct EngineDocument;

// 0, 90, 180 or 270: the clockwise turn of the page as shown.
int PageRotation(Page* page);

// The fonts page index uses, each once, subset tags removed. Throws
// std::bad_alloc.
std::vector<PdfFontRec> PageFonts(EngineDocument* document, int index);
