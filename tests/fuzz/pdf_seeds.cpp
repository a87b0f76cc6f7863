// SPDX-License-Identifier: GPL-2.0-or-later
// Seeds of the PDF-bytes target: pages that draw what the library bounds
// (images of every kind at and beyond its limits, patterns, soft masks,
// nested states, text, a Type 3 glyph that fills and draws an image), each for a plain import, a
// preview, and the dialog at each resolution. scripts/fuzz adds small PDFs of the machine's own
// documentation to the corpus.
#include <string>

#include "fuzz_replay.h"
#include "hand_pdf.h"

namespace {

// Bits of a seed's first byte; they must agree with the bits the target tests, or the seeds would
// reach other paths.
constexpr uint8_t kPreview = 1, kDialog = 2;
// An image fills the unit square, so this matrix stretches it to 612 by 792 units. The name Im has
// to match the resources below.
const char* kDrawImage = "q 612 0 0 792 0 0 cm /Im Do Q";
// The pages count on the first object handed to HandPdf being number 5, the next 6 and the third
// 7; reordering a list breaks its references.
const char* kImage = "<< /XObject << /Im 5 0 R >> >>";

// data as zlib's format holds it without compression: one stored block
// (at most 65535 bytes) and the Adler-32 checksum.
std::string StoredFlate(const std::string& data) {
  uint32_t a = 1, b = 0;
  for (unsigned char c : data) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  const size_t n = data.size();
  std::string out = {
      '\x78', '\x01', '\x01', char(n & 255), char(n >> 8), char(~n & 255), char(~n >> 8 & 255)};
  out += data;
  for (uint32_t word = b << 16 | a, shift = 24;; shift -= 8) {
    out += char(word >> shift & 255);
    if (shift == 0) break;
  }
  return out;
}

// An RGB image of 40 x 30 samples as Flate data without a predictor, which
// the print compresses again.
std::string FlateImageObject() {
  std::string samples;
  for (int i = 0; i < 40 * 30 * 3; ++i) samples += char(i * 7 & 255);
  return StreamObject(
      "/Type /XObject /Subtype /Image /Width 40 /Height 30 /ColorSpace /DeviceRGB "
      "/BitsPerComponent 8 /Filter /FlateDecode",
      StoredFlate(samples));
}

std::vector<Bytes> Pages() {
  const std::string tiling =
      "/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 20 20] /XStep 30 /YStep 30 "
      "/Resources << >>";
  return {
      HandPdf("<< >>", "0 0 1 rg 100 100 412 592 re f 1 0 0 RG 4 w 50 50 m 562 742 l S"),
      HandPdf("<< /Font << /F 5 0 R >> >>", "BT /F 24 Tf 72 700 Td (Placed) Tj ET",
              {"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"}),
      HandPdf(kImage, kDrawImage, {ImageObject(4, 4)}),
      HandPdf(kImage, kDrawImage, {FlateImageObject()}),
      HandPdf(kImage, kDrawImage, {ImageObject(2147483647, 2)}),
      HandPdf(kImage, kDrawImage, {ImageObject(32767, 4)}),
      HandPdf(kImage, kDrawImage, {ImageObject(2, 2, "/SMask 6 0 R"), ImageObject(3, 3)}),
      HandPdf("<< >>", "q 612 0 0 792 0 0 cm BI /W 2 /H 2 /CS /RGB /BPC 8 ID " +
                           std::string(12, '\x7f') + " EI Q"),
      HandPdf("<< /XObject << /Fm 5 0 R >> >>", "/Fm Do",
              {StreamObject("/Type /XObject /Subtype /Form /BBox [0 0 612 792] "
                            "/Resources << /XObject << /Im 6 0 R >> >>",
                            kDrawImage),
               ImageObject(8, 8)}),
      HandPdf("<< /Pattern << /P 5 0 R >> >>", "/Pattern cs /P scn 0 0 612 792 re f",
              {StreamObject(tiling, "0 0 1 rg 0 0 10 10 re f")}),
      HandPdf("<< /ExtGState << /G 5 0 R >> >>", "/G gs 0 0 1 rg 0 0 612 792 re f",
              {"<< /Type /ExtGState /SMask << /S /Luminosity /G 6 0 R >> /ca 0.5 >>",
               StreamObject("/Type /XObject /Subtype /Form /BBox [0 0 612 792] "
                            "/Group << /S /Transparency /CS /DeviceGray >>",
                            "0.5 g 0 0 306 792 re f")}),
      HandPdf("<< /Shading << /S 5 0 R >> >>", "/S sh",
              {"<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 612 0] "
               "/Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> >>"}),
      HandPdf("<< >>", std::string(2000, 'q')),
      HandPdf("<< /Font << /F 5 0 R >> >>", "BT /F 200 Tf 50 100 Td (aa) Tj ET",
              {"<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] "
               "/FontMatrix [0.001 0 0 0.001 0 0] /CharProcs << /a 6 0 R >> "
               "/Encoding << /Type /Encoding /Differences [97 /a] >> /FirstChar 97 "
               "/LastChar 97 /Widths [1000] /Resources << /XObject << /Im 7 0 R >> >> >>",
               StreamObject("",
                            "1000 0 d0 0 0 1 rg 0 0 500 500 re f "
                            "q 500 0 0 500 500 500 cm /Im Do Q"),
               ImageObject(2, 2)}),
  };
}

}  // namespace

// Thirteen pages with four choices each give 52 seeds, in the same order on every run.
std::vector<Bytes> FuzzSeeds() {
  std::vector<Bytes> seeds;
  for (const Bytes& page : Pages()) {
    // The last choice is 2 | 3 << 2 = 14, which the target splits into the dialog bit and
    // resolution index 3; kDialog alone means index 0. The casts give the list a single element
    // type, without which it would not compile.
    for (uint8_t choice : {uint8_t{0}, kPreview, kDialog, uint8_t(kDialog | 3 << 2)}) {
      // Braces make a vector holding the choice byte; parentheses would make one of that many zero
      // bytes. The page follows unchanged, as the target takes everything after the first byte for
      // the PDF.
      Bytes seed = {choice};
      seed.insert(seed.end(), page.begin(), page.end());
      seeds.push_back(seed);
    }
  }
  return seeds;
}
