// What poppler's document model tells beyond the renderer: the rotation of
// a page and the fonts it uses.
#pragma once

#include <glib.h>

#include <vector>

#include "fonts.h"

namespace poppler {
class document;
}

// Opens the bytes with password (null for none); null when that does not
// open them. The bytes must outlive the model.
poppler::document* OpenPageModel(GBytes* bytes, const char* password);
void ClosePageModel(poppler::document* model);

// 0, 90, 180 or 270: the clockwise turn of page index as shown.
int PageRotation(const poppler::document* model, int index);

// The fonts page index uses, each once, subset tags removed. Throws
// std::bad_alloc.
std::vector<PdfFontRec> PageFonts(const poppler::document* model, int index);
