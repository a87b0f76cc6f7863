// SPDX-License-Identifier: GPL-2.0-or-later
#include "page_model.h"

#include <FontInfo.h>
#include <Page.h>

#include <string>

#include "engine.h"
#include "engine_document.h"

namespace {

// Answers string constants that need no freeing. The CID kinds are descendants of a composite
// font, hence Type0; a kind not listed gives null.
const char* SubtypeOf(FontInfo::Type type) {
  switch (type) {
    case FontInfo::Type1:
    case FontInfo::Type1C:
    case FontInfo::Type1COT:
      return "Type1";
    case FontInfo::Type3:
      return "Type3";
    case FontInfo::TrueType:
    case FontInfo::TrueTypeOT:
      return "TrueType";
    case FontInfo::CIDType0:
    case FontInfo::CIDType0C:
    case FontInfo::CIDType0COT:
    case FontInfo::CIDTrueType:
    case FontInfo::CIDTrueTypeOT:
      return "Type0";
    default:
      return nullptr;
  }
}

// A subset font is named "ABCDEF+Name": six ASCII capitals, which the
// host's C locale must not widen to its own letters.
std::string WithoutSubsetTag(const std::string& name) {
  if (name.size() < 8 || name[6] != '+') return name;
  for (int i = 0; i < 6; ++i) {
    if (name[i] < 'A' || name[i] > 'Z') return name;
  }
  return name.substr(7);
}

PdfFontRec FontOf(const FontInfo& font) {
  return {WithoutSubsetTag(font.getName() ? *font.getName() : std::string()),
          SubtypeOf(font.getType()), font.getEmbedded()};
}

}  // namespace

int PageRotation(Page* page) {
  switch (page->getRotate()) {
    case 90:
    case 180:
    case 270:
      return page->getRotate();
    // Any other angle counts as upright.
    default:
      return 0;
  }
}

int32_t PageFonts(EngineDocument* document, int index, std::vector<PdfFontRec>* found) {
  const unsigned hits = EngineNestingHits();
  // The scanner started at a page scans that page alone in one step.
  FontInfoScanner scanner(document->pdf, index);
  std::vector<FontInfo*> fonts = scanner.scan(1);
  try {
    for (const FontInfo* font : fonts) found->push_back(FontOf(*font));
  } catch (...) {
    for (FontInfo* font : fonts) delete font;
    throw;
  }
  for (FontInfo* font : fonts) delete font;
  return NestingError(hits);
}
