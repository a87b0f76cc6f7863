// SPDX-License-Identifier: GPL-2.0-or-later
#include "eps_inputs.h"

#include <algorithm>
#include <stdexcept>

#include "tiff_preview.h"
#include "wmf_preview.h"

namespace {

// A closed square path of four points inside the image.
std::vector<EpsPathLine> SquarePath(const EpsFixture& fixture) {
  // Corners are given in pixels and converted with the fixture's current options, so set options
  // that affect the conversion before adding the path.
  auto at = [&](double x, double y) {
    std::array<float, 2> point = PointOfPixel(fixture.image, fixture.options, x, y);
    return std::vector<float>{point[0], point[1]};
  };
  // The closing 'z' has no coordinates and adds no point, which leaves four.
  return {{'m', at(2, 2)}, {'L', at(9, 2)}, {'L', at(9, 6)}, {'L', at(2, 6)}, {'z', {}}};
}

// Its length is the 3 in the block's count line, so changing it changes the text that cases look
// for there.
const Bytes kBlock = {0x01, 0x02, 0x03};

}  // namespace

// Three components of 8 bits make the 24-bit depth.
EpsFixture ImageFixture(EpsLayout layout) {
  EpsFixture fixture{"image", PatternImage(kEpsWidth, kEpsHeight, 8, 3), {}};
  fixture.options.layout = layout;
  return fixture;
}

void AddBlock(EpsFixture* fixture) { fixture->options.embeddedBlock = kBlock; }

void AddPath(EpsFixture* fixture) { fixture->options.clipPath = SquarePath(*fixture); }

Bytes PlainEps() { return ImageFixture().Write(); }

Bytes ImageDataEps() { return ImageFixture(EpsLayout::ImageData).Write(); }

Bytes EpsWithBlock() {
  EpsFixture fixture = ImageFixture();
  AddBlock(&fixture);
  return fixture.Write();
}

Bytes EpsWithPath() {
  EpsFixture fixture = ImageFixture();
  AddPath(&fixture);
  return fixture.Write();
}

Bytes EpsWithBlockAndPath() {
  EpsFixture fixture = ImageFixture();
  AddBlock(&fixture);
  AddPath(&fixture);
  return fixture.Write();
}

Bytes DosEpsWithWmf() {
  EpsFixture fixture = ImageFixture();
  fixture.options.dosContainer = true;
  fixture.options.wmfPreview = WriteWmfPreview(fixture.image, 72);
  return fixture.Write();
}

Bytes DosEpsWithTiff() {
  EpsFixture fixture = ImageFixture();
  fixture.options.dosContainer = true;
  fixture.options.tiffPreview = WriteTiffPreview(fixture.image, {});
  return fixture.Write();
}

Bytes DosEpsWithTiffStrip(uint16_t compression, const Bytes& strip) {
  EpsFixture fixture = ImageFixture();
  fixture.options.dosContainer = true;
  TiffPreviewOptions tiff;
  tiff.compression = compression;
  tiff.rawStrip = strip;
  fixture.options.tiffPreview = WriteTiffPreview(fixture.image, tiff);
  return fixture.Write();
}

// The parameter line has the form that EndPageSetupParameters makes, but the creator differs. Each
// of the two hex lines is one row: 4 pixels of 3 bytes are 24 digits.
Bytes OtherWritersEps() {
  return ToBytes(
      "%!PS-Adobe-3.0 EPSF-3.0\n"
      "%%Creator: a page layout program 8.0\n"
      "%%BoundingBox: 0 0 4 2\n"
      "%%EndComments\n"
      "%%EndPageSetup\n"
      "@rax 0 0 4 2 @E\n"
      "4 2 8 3 0 0 14111 -7056 1 0 @bmp\n"
      "@cc load @BMP\n"
      "FF000000FF000000FF000000\n"
      "00FF00FF0000000000FF00FF\n"
      "%%EOF\n");
}

// Changes only the first line that holds text. In "ab\ncd\nef", the text "d" is found at 4 and the
// line spans 3 to 5, so its line end stays, also when that is CR LF.
Bytes ReplaceLine(const Bytes& file, const std::string& text, const std::string& line) {
  auto at = std::search(file.begin(), file.end(), text.begin(), text.end());
  // Throws so that a mistyped text cannot leave a case running on the unchanged file.
  if (at == file.end()) throw std::invalid_argument("no '" + text + "' in the file");
  auto isLineEnd = [](uint8_t byte) { return byte == '\n' || byte == '\r'; };
  // base() of the reverse match is the position just behind the previous line end, or the file's
  // beginning if there is none.
  auto start = std::find_if(std::make_reverse_iterator(at), file.rend(), isLineEnd).base();
  auto end = std::find_if(at, file.end(), isLineEnd);
  Bytes result(file.begin(), start);
  result.insert(result.end(), line.begin(), line.end());
  result.insert(result.end(), end, file.end());
  return result;
}

// The numbers are strings, so a case can also write values that fit no integer type or are not
// numbers.
std::string EndPageSetupParameters(const std::string& width, const std::string& height,
                                   const std::string& bits, const std::string& components,
                                   const std::string& sizeX, const std::string& sizeY) {
  return width + " " + height + " " + bits + " " + components + " 0 0 " + sizeX + " " + sizeY +
         " 1 0 @bmp";
}

std::string ImageDataParameters(const std::string& width, const std::string& height,
                                const std::string& bits, const std::string& components,
                                const std::string& densityX, const std::string& densityY) {
  return "%ImageData: " + width + " " + height + " " + bits + " " + components + " " + densityX +
         " " + densityY + " 1 beginimage";
}

// Stores the low byte first: 0x12345678 becomes 78 56 34 12. at() throws if the file is too short
// for the field.
Bytes SetDosField(Bytes file, EpsDosField field, uint32_t value) {
  for (int i = 0; i < 4; ++i) file.at(field + i) = uint8_t(value >> (8 * i));
  return file;
}

// A length beyond the end gives the whole file.
Bytes Cut(const Bytes& file, size_t length) {
  return Bytes(file.begin(), file.begin() + std::min(length, file.size()));
}

// Makes every row one line, so its position can be computed; rows count from 0 in file order. With
// 72 digits per row, row 2 is cut 2 * 73 + 36 = 182 bytes behind the header.
Bytes CutInRow(int32_t row) {
  EpsFixture fixture = ImageFixture();
  size_t rowDigits = 2 * fixture.image.RowBytes();
  fixture.options.hexLineLength = int32_t(rowDigits);
  Bytes file = fixture.Write();
  return Cut(file, HeaderLength(file) + size_t(row) * (rowDigits + 1) + rowDigits / 2);
}

// Replaces one byte by one, so lengths and offsets in the file stay valid.
Bytes WithCrLineEnds(const Bytes& lfFile) {
  Bytes file = lfFile;
  std::replace(file.begin(), file.end(), uint8_t('\n'), uint8_t('\r'));
  return file;
}
