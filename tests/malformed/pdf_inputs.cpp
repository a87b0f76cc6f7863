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
  auto at = std::search(pdf.begin(), pdf.end(), text.begin(), text.end());
  if (at == pdf.end()) throw std::invalid_argument("no '" + text + "' in the PDF");
  return Bytes(pdf.begin(), at);
}

// The table's entries are 20 bytes each, the offset their first ten digits.
Bytes PdfWithCatalogOffsetDigit(const TempFolder& scratch, int position, char digit) {
  Bytes pdf = GoodPdf(scratch);
  const std::string text(pdf.begin(), pdf.end());
  const size_t table = text.find("\nxref\n0 ");
  const size_t root = text.find("/Root ");
  if (table == std::string::npos || root == std::string::npos) {
    throw std::invalid_argument("no cross-reference table or catalog in the PDF");
  }
  const size_t entries = text.find('\n', table + 6) + 1;
  const size_t entry = entries + 20 * std::stoul(text.substr(root + 6));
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
    byte = uint8_t(state >> 24);
  }
  return bytes;
}

namespace {

// One entry of a cross-reference stream of widths 1, 4 and 2.
void AddXrefEntry(std::string* entries, int type, uint32_t field2, uint16_t field3) {
  entries->push_back(char(type));
  for (int shift = 24; shift >= 0; shift -= 8) entries->push_back(char(field2 >> shift));
  entries->push_back(char(field3 >> 8));
  entries->push_back(char(field3));
}

}  // namespace

// Object streams s(i) = 5 + 2i, each holding one object c(i): the catalog
// (1) for the first, the integer 1 (object 4 + 2i) for the others. The /N
// of s(i) is a reference to c(i + 1), so that reading the catalog fetches
// every stream in turn, one inside the other; the last one's /N is 1.
Bytes PdfOfChainedObjectStreams(int depth) {
  const std::string catalog = "<< /Type /Catalog /Pages 2 0 R >>";
  const std::vector<std::string> plain = {
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << >> /Contents 4 0 R >>",
      StreamObject("", "0 0 1 rg 0 0 612 792 re f")};
  const int xrefNumber = 5 + 2 * depth;
  std::vector<uint32_t> offsets(size_t(xrefNumber) + 1, 0);
  std::string file = "%PDF-1.5\n";
  auto add = [&](int number, const std::string& body) {
    offsets[size_t(number)] = uint32_t(file.size());
    file += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  };
  for (size_t i = 0; i < plain.size(); ++i) add(int(i) + 2, plain[i]);
  for (int i = 0; i < depth; ++i) {
    const int held = i == 0 ? 1 : 4 + 2 * i;
    const std::string header = std::to_string(held) + " 0 ";
    const std::string count = i == depth - 1 ? "1" : std::to_string(6 + 2 * i) + " 0 R";
    add(5 + 2 * i,
        StreamObject("/Type /ObjStm /N " + count + " /First " + std::to_string(header.size()),
                     header + (i == 0 ? catalog : "1")));
  }
  offsets[size_t(xrefNumber)] = uint32_t(file.size());
  std::string entries;
  for (int number = 0; number <= xrefNumber; ++number) {
    const bool held = number == 1 || (number >= 6 && number % 2 == 0 && number <= 2 + 2 * depth);
    if (held) {
      AddXrefEntry(&entries, 2, uint32_t(number == 1 ? 5 : number + 1), 0);
    } else if (offsets[size_t(number)]) {
      AddXrefEntry(&entries, 1, offsets[size_t(number)], 0);
    } else {
      AddXrefEntry(&entries, 0, 0, 65535);
    }
  }
  const size_t xref = file.size();
  add(xrefNumber, StreamObject("/Type /XRef /Size " + std::to_string(xrefNumber + 1) +
                                   " /W [1 4 2] /Root 1 0 R",
                               entries));
  file += "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return Bytes(file.begin(), file.end());
}
