// SPDX-License-Identifier: GPL-2.0-or-later
#include <stdio.h>

#include "fonts.h"

namespace {

std::string EscapedName(const std::string& name) {
  if (name.empty()) return "unnamed";
  std::string escaped;
  // Unsigned, so bytes from 0x80 up do not turn negative and print as more than two hex digits. "A
  // B#" becomes "A#20B#23".
  for (const unsigned char c : name) {
    if (c > 0x20 && c < 0x7F && c != '#') {
      escaped += static_cast<char>(c);
    } else {
      // Room for '#', two digits and the terminating null.
      char hex[4];
      snprintf(hex, sizeof hex, "#%02X", c);
      escaped += hex;
    }
  }
  return escaped;
}

}  // namespace

std::string FontEntryLine(const PdfFontRec& font) {
  return "%%PlacedPDFFont: " + EscapedName(font.name) + " " +
         (font.subtype ? font.subtype : "unknown") +
         (font.embedded ? " embedded\n" : " not-embedded\n");
}
