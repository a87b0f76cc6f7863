// SPDX-License-Identifier: GPL-2.0-or-later
#include "pdf_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "host/input_file.h"
#include "pdf_maker.h"

namespace {

Bytes ReadBack(const std::string& path) {
  Bytes bytes;
  std::string error;
  // EXPECT rather than ASSERT, which cannot return from a function with a value: a failed read is
  // recorded and the caller goes on.
  EXPECT_TRUE(ReadFileBytes(path, kMaxInputFileSize, &bytes, &error)) << error;
  return bytes;
}

std::string WriteGoodPdf(const TempFolder& scratch) {
  std::string path = scratch.Path("good.pdf");
  std::string error;
  EXPECT_TRUE(WriteTestPdf(path, {}, &error)) << error;
  return path;
}

}  // namespace

Bytes GoodPdf(const TempFolder& scratch) { return ReadBack(WriteGoodPdf(scratch)); }

Bytes PdfCutBefore(const TempFolder& scratch, const std::string& text) {
  Bytes pdf = GoodPdf(scratch);
  // Compares raw bytes, so binary streams do no harm; an empty text matches at once and leaves no
  // bytes.
  auto at = std::search(pdf.begin(), pdf.end(), text.begin(), text.end());
  if (at == pdf.end()) throw std::invalid_argument("no '" + text + "' in the PDF");
  return Bytes(pdf.begin(), at);
}

// The table's entries are 20 bytes each, the offset their first ten digits.
Bytes PdfWithCatalogOffsetDigit(const TempFolder& scratch, int position, char digit) {
  Bytes pdf = GoodPdf(scratch);
  const std::string text(pdf.begin(), pdf.end());
  // The newline in front keeps the search from stopping at "startxref".
  const size_t table = text.find("\nxref\n0 ");
  const size_t root = text.find("/Root ");
  if (table == std::string::npos || root == std::string::npos) {
    throw std::invalid_argument("no cross-reference table or catalog in the PDF");
  }
  // Six bytes on is the "0" of the "0 count" line; the entries begin after that line.
  const size_t entries = text.find('\n', table + 6) + 1;
  // The table starts at object 0, so the object number is the index: "/Root 3 0 R" gives 3, 60
  // bytes in.
  const size_t entry = entries + 20 * std::stoul(text.substr(root + 6));
  // Overwrites in place, so no other offset shifts.
  pdf.at(entry + static_cast<size_t>(position)) = static_cast<uint8_t>(digit);
  return pdf;
}

Bytes PasswordPdf(const TempFolder&) { return ReadBack(USER_PASSWORD_PDF_PATH); }

Bytes PrintForbiddenPdf(const TempFolder&) { return ReadBack(PRINT_FORBIDDEN_PDF_PATH); }

Bytes NoiseBytes(size_t count) {
  Bytes bytes(count);
  uint32_t state = 0x2545F491;
  for (uint8_t& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    // The top byte, because the lowest one of such a generator repeats after 256 steps.
    byte = uint8_t(state >> 24);
  }
  return bytes;
}
