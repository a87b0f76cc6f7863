// SPDX-License-Identifier: GPL-2.0-or-later
// Fonts of a print, the print's font stream and the download contexts that
// remember which fonts went into a stream.
#pragma once

#include <set>
#include <string>

#include "registry.h"

struct PdfFontRec {
  std::string name;     // as the document names it, subset tag removed
  const char* subtype;  // "Type1", "Type3", "TrueType", "Type0", or null
  bool embedded;
};

// The resource entries streamed during one print, for its setup section.
struct PdfPsStreamRec {
  std::string entries;
};

struct PdfFontDownloadContextRec {
  std::set<std::string> streamed;  // keys of the fonts in the stream
};

Registry<PdfFontRec>& Fonts();
Registry<PdfPsStreamRec>& Streams();
Registry<PdfFontDownloadContextRec>& DownloadContexts();

// The stream's line for a font: "%%PlacedPDFFont: name subtype embedded" or
// "... not-embedded". Bytes of the name outside printable ASCII, and '#',
// are written as #xx so that no name can end the comment line.
std::string FontEntryLine(const PdfFontRec& font);
