// SPDX-License-Identifier: GPL-2.0-or-later
// Inputs that must fail cleanly, in the manner of a crasher collection: each
// case names how its input is made, the commands a host sends, and what each
// must answer. Every case also checks that the row protocol holds, that no
// temporary file stays behind, and that CmdRelease leaves nothing attached.
#include <gtest/gtest.h>

#include "case_runner.h"
#include "deep_pdf.h"
#include "eps_inputs.h"
#include "filter_api/extra_data.h"
#include "malformed_case.h"
#include "pdf_inputs.h"
#include "small_stack.h"

namespace {

constexpr FilterKind Eps = FilterKind::Eps;
constexpr FilterKind Pdf = FilterKind::Pdf;
constexpr int32_t kPageWidth = 612;  // the good PDF's page at 72 dots per inch
constexpr int32_t kPageHeight = 792;

// A frame that makes the import scale the image down to 6 x 4 pixels.
constexpr RECT kHalfFrame = {0, 0, kEpsWidth / 2 - 1, kEpsHeight / 2 - 1};

// Info, import and both again on the preview, all failing alike.
std::vector<Step> EveryCommandFails(int32_t status) {
  return {{CmdGetInfo, 0, Fails(status)},
          {CmdImport, 0, Fails(status)},
          {CmdGetInfo, FlagPreview, Fails(status)},
          {CmdImport, FlagPreview, Fails(status)}};
}

// The PostScript is fine; only the preview cannot be had.
std::vector<Step> OnlyThePreviewFails() {
  return {{CmdGetInfo, 0, Answers(kEpsWidth, kEpsHeight)},
          {CmdImport, 0, Imports(kEpsHeight)},
          {CmdGetInfo, FlagPreview, Fails(StatusUnsupported)},
          {CmdImport, FlagPreview, Fails(StatusUnsupported)}};
}

// The header is read; the import refuses the image before announcing it,
// whole and scaled alike.
std::vector<Step> ImportRefused(int32_t width, int32_t height, int32_t status) {
  return {{CmdGetInfo, 0, Answers(width, height)},
          {CmdImport, 0, Fails(status)},
          {CmdImport, FlagScaleToFrame, Fails(status), kHalfFrame}};
}

// The image comes in whole and scaled, with extra data of these flags.
std::vector<Step> ImportsWhole(uint32_t extraFlags = 0) {
  return {{CmdGetInfo, 0, Answers(kEpsWidth, kEpsHeight)},
          {CmdImport, 0, Imports(kEpsHeight, extraFlags)},
          {CmdImport, FlagScaleToFrame, Imports(kEpsHeight / 2, extraFlags), kHalfFrame}};
}

// Announced, then the image data is not where its marker should be.
std::vector<Step> DataMissing(uint32_t extraFlags) {
  return {{CmdGetInfo, 0, Answers(kEpsWidth, kEpsHeight)},
          {CmdImport, 0, DataNotFound(extraFlags)},
          {CmdImport, FlagScaleToFrame, DataNotFound(extraFlags), kHalfFrame}};
}

std::vector<Step> PdfFails(int32_t status, double seconds = 0) {
  return {{CmdGetInfo, 0, Fails(status), {}, seconds}, {CmdImport, 0, Fails(status), {}, seconds}};
}

std::vector<Step> PdfPlaces() {
  return {{CmdGetInfo, 0, Answers(kPageWidth, kPageHeight)},
          {CmdImport, 0, PlacesPage(kPageHeight)}};
}

// Makers of the inputs.
InputMaker From(Bytes (*make)()) {
  return [make](const TempFolder&) { return make(); };
}

InputMaker Literal(const Bytes& bytes) {
  return [bytes](const TempFolder&) { return bytes; };
}

InputMaker WithLine(Bytes (*make)(), const std::string& text, const std::string& line) {
  return [=](const TempFolder&) { return ReplaceLine(make(), text, line); };
}

InputMaker WithDosField(Bytes (*make)(), EpsDosField field, uint32_t value) {
  return [=](const TempFolder&) { return SetDosField(make(), field, value); };
}

// The field set to the size of the file: the first offset beyond its end.
InputMaker WithDosFieldAtTheEnd(Bytes (*make)(), EpsDosField field) {
  return [=](const TempFolder&) {
    Bytes file = make();
    return SetDosField(file, field, uint32_t(file.size()));
  };
}

// The writer's physical size of the 12 x 8 image at 300 dots per inch, in
// 1/254000 inch, and its density in dots per kilometre.
const char* kSizeX = "10160";
const char* kSizeY = "-6773";
const char* kDensity = "11811024";

InputMaker Parameters(const char* width, const char* height, const char* bits,
                      const char* components, const char* sizeX = kSizeX,
                      const char* sizeY = kSizeY) {
  return WithLine(PlainEps, " 1 0 @bmp",
                  EndPageSetupParameters(width, height, bits, components, sizeX, sizeY));
}

InputMaker ImageData(const char* width, const char* height, const char* bits,
                     const char* components, const char* densityX = kDensity,
                     const char* densityY = kDensity) {
  return WithLine(ImageDataEps, "%ImageData:",
                  ImageDataParameters(width, height, bits, components, densityX, densityY));
}

// The offset lies beyond the end, and offset plus length wraps 32 bits.
Bytes WmfSectionWrapsAround() {
  return SetDosField(SetDosField(DosEpsWithWmf(), EpsDosWmfOffset, 0xFFFFFFF0), EpsDosWmfLength,
                     0x20);
}

// The signature and the PostScript offset, but not the preview fields.
Bytes DosHeaderCutShort() { return Cut(DosEpsWithTiff(), 18); }

InputMaker TiffPreviewStrip(uint16_t compression, const Bytes& strip) {
  return [=](const TempFolder&) { return DosEpsWithTiffStrip(compression, strip); };
}

// The preview's header reads; its data does not decode.
std::vector<Step> OnlyThePreviewImportFails() {
  return {{CmdGetInfo, 0, Answers(kEpsWidth, kEpsHeight)},
          {CmdImport, 0, Imports(kEpsHeight)},
          {CmdGetInfo, FlagPreview, Answers(kEpsWidth, kEpsHeight)},
          {CmdImport, FlagPreview, Fails(StatusUnsupported)}};
}

InputMaker DataCutInRow(int32_t row) {
  return [row](const TempFolder&) { return CutInRow(row); };
}

InputMaker PdfCut(size_t length) {
  return [length](const TempFolder& scratch) { return Cut(GoodPdf(scratch), length); };
}

InputMaker PdfCutInHalf() {
  return [](const TempFolder& scratch) {
    Bytes pdf = GoodPdf(scratch);
    return Cut(pdf, pdf.size() / 2);
  };
}

InputMaker PdfCutBeforeText(const std::string& text) {
  return [text](const TempFolder& scratch) { return PdfCutBefore(scratch, text); };
}

InputMaker PdfCatalogOffsetDigit(int position, char digit) {
  return [=](const TempFolder& scratch) {
    return PdfWithCatalogOffsetDigit(scratch, position, digit);
  };
}

Bytes PdfHeaderThenNoise() {
  Bytes file = ToBytes("%PDF-1.7\n");
  Bytes noise = NoiseBytes(4096);
  file.insert(file.end(), noise.begin(), noise.end());
  return file;
}

// A page whose drawing the library refuses, at 72 dots per inch and in a
// preview of the page's size at 300; nothing is announced, no output made.
// Each command ends well within the time a small file may take.
constexpr double kPageSeconds = 10;
constexpr RECT kFrameAt300Dpi = {0, 0, 2550, 3300};

std::vector<Step> PageRefused(int32_t status, double seconds = kPageSeconds) {
  return {{CmdGetInfo, 0, Answers(kPageWidth, kPageHeight)},
          {CmdImport, 0, Fails(status), {}, seconds},
          {CmdImport, FlagPreview, Fails(status), kFrameAt300Dpi, seconds}};
}

// Hostile files that the library's bounds refuse at once.
constexpr double kHostileSeconds = 1;

// The page's three objects in an object stream, found through a
// cross-reference stream; each object's offset in the stream is offset, or
// where it really is when offset is negative.
InputMaker PdfInObjectStream(int64_t offset) {
  return [offset](const TempFolder&) {
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>"};
    std::string header, body;
    for (size_t i = 0; i < objects.size(); ++i) {
      const int64_t at = offset < 0 ? int64_t(body.size()) : offset;
      header += std::to_string(i + 1) + " " + std::to_string(at) + " ";
      body += objects[i] + " ";
    }
    std::string file = "%PDF-1.5\n";
    const size_t streamAt = file.size();
    file +=
        "4 0 obj\n" +
        StreamObject("/Type /ObjStm /N 3 /First " + std::to_string(header.size()), header + body) +
        "\nendobj\n";
    const size_t tableAt = file.size();
    std::string rows;
    AddXrefEntry(&rows, 0, 0, 0xFFFF);
    for (uint16_t i = 0; i < 3; ++i) AddXrefEntry(&rows, 2, 4, i);
    AddXrefEntry(&rows, 1, uint32_t(streamAt), 0);
    AddXrefEntry(&rows, 1, uint32_t(tableAt), 0);
    file += "5 0 obj\n" + StreamObject("/Type /XRef /Size 6 /W [1 4 2] /Root 1 0 R", rows) +
            "\nendobj\nstartxref\n" + std::to_string(tableAt) + "\n%%EOF\n";
    return ToBytes(file);
  };
}

// An axial shading over the page whose function stitches pieces, each the
// one exponential function, object 6.
InputMaker PdfStitchedShading(int pieces) {
  return [pieces](const TempFolder&) {
    std::string functions, bounds, encode;
    for (int i = 0; i < pieces; ++i) {
      functions += "6 0 R ";
      if (i > 0) bounds += std::to_string(double(i) / pieces) + " ";
      encode += "0 1 ";
    }
    return HandPdf("<< /Shading << /Sh 5 0 R >> >>", "/Sh sh",
                   {"<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 612 0] /Function "
                    "<< /FunctionType 3 /Domain [0 1] /Functions [" +
                        functions + "] /Bounds [" + bounds + "] /Encode [" + encode + "] >> >>",
                    "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 1] /C1 [1 0 0] /N 1 >>"});
  };
}

// An axial shading whose sampled function declares a table of size samples
// of one byte each, backed by 64 bytes.
InputMaker PdfSampledShading(int64_t size) {
  return [size](const TempFolder&) {
    return HandPdf(
        "<< /Shading << /Sh 5 0 R >> >>", "/Sh sh",
        {"<< /ShadingType 2 /ColorSpace /DeviceGray /Coords [0 0 612 0] /Function 6 0 R >>",
         StreamObject("/FunctionType 0 /Domain [0 1] /Range [0 1] /BitsPerSample 8 /Size [" +
                          std::to_string(size) + "]",
                      std::string(64, '\x80'))});
  };
}

InputMaker HandMade(const std::string& resources, const std::string& content,
                    const std::vector<std::string>& objects = {}) {
  return [=](const TempFolder&) { return HandPdf(resources, content, objects); };
}

const char* kDrawImage = "q 612 0 0 792 0 0 cm /Im Do Q";

// Resources that name object number as the image /Im.
std::string ImageResources(int number) {
  return "<< /XObject << /Im " + std::to_string(number) + " 0 R >> >>";
}

InputMaker PdfImage(int64_t width, int64_t height) {
  return HandMade(ImageResources(5), kDrawImage, {ImageObject(width, height)});
}

InputMaker PdfInlineImage(int64_t width, int64_t height) {
  std::string image = "BI /W " + std::to_string(width) + " /H " + std::to_string(height) +
                      " /CS /RGB /BPC 8 ID " + std::string(64, '\0') + " EI";
  return HandMade("<< >>", "q 612 0 0 792 0 0 cm " + image + " Q");
}

// Drawn by a form, by the cell of a tiling pattern, as an image's soft mask,
// and in the group of a soft mask.
InputMaker PdfImageInForm(int64_t width, int64_t height) {
  return HandMade("<< /XObject << /Fm 5 0 R >> >>", "/Fm Do",
                  {StreamObject("/Type /XObject /Subtype /Form /BBox [0 0 612 792] /Resources " +
                                    ImageResources(6),
                                kDrawImage),
                   ImageObject(width, height)});
}

InputMaker PdfImageInPattern(int64_t width, int64_t height) {
  return HandMade("<< /Pattern << /P 5 0 R >> >>", "/Pattern cs /P scn 0 0 612 792 re f",
                  {StreamObject("/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 612 792] "
                                "/XStep 612 /YStep 792 /Resources << /XObject << /Im 6 0 R >> >>",
                                kDrawImage),
                   ImageObject(width, height)});
}

InputMaker PdfImageSoftMask(int64_t width, int64_t height) {
  return HandMade(
      ImageResources(5), kDrawImage,
      {ImageObject(2, 2, "/SMask 6 0 R"),
       StreamObject("/Type /XObject /Subtype /Image /Width " + std::to_string(width) + " /Height " +
                        std::to_string(height) + " /ColorSpace /DeviceGray /BitsPerComponent 8",
                    std::string(64, '\0'))});
}

InputMaker PdfSoftMaskGroupImage(int64_t width, int64_t height) {
  return HandMade("<< /ExtGState << /G 5 0 R >> >>", "/G gs 0 0 1 rg 0 0 612 792 re f",
                  {"<< /Type /ExtGState /SMask << /S /Luminosity /G 6 0 R >> >>",
                   StreamObject("/Type /XObject /Subtype /Form /BBox [0 0 612 792] "
                                "/Group << /S /Transparency /CS /DeviceGray >> "
                                "/Resources << /XObject << /Im 7 0 R >> >>",
                                kDrawImage),
                   ImageObject(width, height)});
}

// A pattern whose cells repeat every thousandth of a point over the page:
// 4.8 * 10^11 cells, drawn one by one since they overlap.
InputMaker PdfTinyTilingCells() {
  return HandMade("<< /Pattern << /P 5 0 R >> >>", "/Pattern cs /P scn 0 0 612 792 re f",
                  {StreamObject("/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 1 1] "
                                "/XStep 0.001 /YStep 0.001 /Resources << >>",
                                "0 0 1 rg 0 0 1 1 re f")});
}

// A Type 3 font whose one glyph, "a", is drawn by the procedure glyph with
// the font's resources; the page shows it at size points, large unless told.
// Without a font matrix a unit of the glyph's space is a unit of text space.
InputMaker PdfType3Glyph(const std::string& resources, const std::string& glyph,
                         const std::vector<std::string>& objects, int size = 500,
                         const std::string& fontMatrix = "/FontMatrix [0.001 0 0 0.001 0 0] ") {
  std::vector<std::string> all = {
      "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] " + fontMatrix +
          "/CharProcs << /a 6 0 R >> "
          "/Encoding << /Type /Encoding /Differences [97 /a] >> /FirstChar 97 /LastChar 97 "
          "/Widths [1000] /Resources " +
          resources + " >>",
      StreamObject("", "1000 0 d0 " + glyph)};
  all.insert(all.end(), objects.begin(), objects.end());
  return HandMade("<< /Font << /F 5 0 R >> >>",
                  "BT /F " + std::to_string(size) + " Tf 50 100 Td (aa) Tj ET", all);
}

// A glyph without a font matrix that fills a square and draws a small image
// beside it, 1000 units across: at 200 points, 200,000 pixels.
InputMaker PdfSquareAndImageInUnscaledType3Glyph(int size) {
  return PdfType3Glyph(ImageResources(7),
                       "0 0 1 rg 0 0 500 500 re f q 500 0 0 500 500 500 cm /Im Do Q",
                       {ImageObject(2, 2)}, size, "");
}

// The same glyph stroked with a line as wide as the font's box.
InputMaker PdfWideStrokeInUnscaledType3Glyph(int size) {
  return PdfType3Glyph("<< >>", "1000 w 0 0 m 10 0 l S", {}, size, "");
}

// A Type 3 font of count glyphs without a font matrix, each filling 500 by
// 100 units, all shown once at 20 points: each is 10,000 by 2,000 pixels.
InputMaker PdfLargeType3Glyphs(int count) {
  return [count](const TempFolder&) {
    std::string names, procs, widths, text;
    for (int code = 1; code <= count; ++code) {
      names += " /g" + std::to_string(code);
      procs += " /g" + std::to_string(code) + " 6 0 R";
      widths += " 0";
      // The code as a string's octal escape; codes run up to 255.
      text +=
          {'\\', char('0' + (code >> 6)), char('0' + ((code >> 3) & 7)), char('0' + (code & 7))};
    }
    return HandPdf("<< /Font << /F 5 0 R >> >>", "BT /F 20 Tf 50 100 Td (" + text + ") Tj ET",
                   {"<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] /CharProcs <<" +
                        procs + " >> /Encoding << /Type /Encoding /Differences [1" + names +
                        "] >> /FirstChar 1 /LastChar " + std::to_string(count) + " /Widths [" +
                        widths + "] /Resources << >> >>",
                    StreamObject("", "1000 0 d0 0 0 500 100 re f")});
  };
}

// The same glyph showing a letter of a standard font at 1000 units.
InputMaker PdfLargeTextInUnscaledType3Glyph(int size) {
  return PdfType3Glyph("<< /Font << /H 7 0 R >> >>", "BT /H 1000 Tf (a) Tj ET",
                       {"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"}, size, "");
}

InputMaker PdfImageInType3Glyph(int64_t width, int64_t height) {
  return PdfType3Glyph(ImageResources(7), "q 1000 0 0 1000 0 0 cm /Im Do Q",
                       {ImageObject(width, height)});
}

InputMaker PdfTinyTilingCellsInType3Glyph() {
  return PdfType3Glyph("<< /Pattern << /P 7 0 R >> >>", "/Pattern cs /P scn 0 0 1000 1000 re f",
                       {StreamObject("/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 1 1] "
                                     "/XStep 0.001 /YStep 0.001 /Resources << >>",
                                     "0 0 1 rg 0 0 1 1 re f")});
}

// Text in a TrueType font whose embedded program is noise.
InputMaker PdfFontProgramOfNoise() {
  const Bytes noise = NoiseBytes(4096);
  return HandMade("<< /Font << /F 5 0 R >> >>", "BT /F 24 Tf 72 700 Td (Placed) Tj ET",
                  {"<< /Type /Font /Subtype /TrueType /BaseFont /Noise /FontDescriptor 6 0 R >>",
                   "<< /Type /FontDescriptor /FontName /Noise /Flags 32 /FontBBox [0 0 1000 1000] "
                   "/ItalicAngle 0 /Ascent 800 /Descent -200 /CapHeight 700 /StemV 80 "
                   "/FontFile2 7 0 R >>",
                   StreamObject("/Length1 4096", std::string(noise.begin(), noise.end()))});
}

InputMaker PdfNestedStates(int count) {
  return [count](const TempFolder&) {
    std::string content;
    for (int i = 0; i < count; ++i) content += "q ";
    return HandPdf("<< >>", content);
  };
}

InputMaker Deep(Bytes (*make)(int), int depth) {
  return [=](const TempFolder&) { return make(depth); };
}

// Deep structures the engine draws, and deeper ones it refuses, each run on
// a thread with a host's stack by the test below.
constexpr int kTenThousand = 10000;

const MalformedCase kDeepCases[] = {
    {"pdf_stitching_functions_nested_32_deep", Pdf, Deep(PdfStitchingChain, 32), PdfPlaces()},
    {"pdf_stitching_functions_nested_33_deep", Pdf, Deep(PdfStitchingChain, 33),
     PageRefused(StatusUnsupported)},
    {"pdf_stitching_functions_nested_10000_deep", Pdf, Deep(PdfStitchingChain, kTenThousand),
     PageRefused(StatusUnsupported)},
    // The function and its code's outer block count as two levels.
    {"pdf_postscript_blocks_nested_30_deep", Pdf, Deep(PdfPostScriptBlocks, 30), PdfPlaces()},
    {"pdf_postscript_blocks_nested_31_deep", Pdf, Deep(PdfPostScriptBlocks, 31),
     PageRefused(StatusUnsupported)},
    {"pdf_postscript_blocks_nested_10000_deep", Pdf, Deep(PdfPostScriptBlocks, kTenThousand),
     PageRefused(StatusUnsupported)},
    {"pdf_forms_nested_100_deep", Pdf, Deep(PdfFormChain, 100), PdfPlaces()},
    {"pdf_forms_nested_101_deep", Pdf, Deep(PdfFormChain, 101), PageRefused(StatusUnsupported)},
    {"pdf_forms_nested_10000_deep", Pdf, Deep(PdfFormChain, kTenThousand),
     PageRefused(StatusUnsupported)},
    // Printed, each group takes cairo about 10 KB of stack.
    {"pdf_transparency_groups_nested_24_deep", Pdf, Deep(PdfGroupChain, 24), PdfPlaces()},
    {"pdf_transparency_groups_nested_25_deep", Pdf, Deep(PdfGroupChain, 25),
     PageRefused(StatusUnsupported)},
    {"pdf_transparency_groups_nested_10000_deep", Pdf, Deep(PdfGroupChain, kTenThousand),
     PageRefused(StatusUnsupported)},
    // Clips to boxes along the page's sides do not count: cairo keeps them
    // as boxes.
    {"pdf_clipping_paths_nested_4096_deep", Pdf, Deep(PdfClipChain, 4096), PdfPlaces()},
    {"pdf_clipping_paths_nested_4097_deep", Pdf, Deep(PdfClipChain, 4097),
     PageRefused(StatusUnsupported)},
    {"pdf_clipping_paths_nested_100000_deep", Pdf, Deep(PdfClipChain, 100000),
     PageRefused(StatusUnsupported)},
    {"pdf_clips_to_boxes_nested_100000_deep", Pdf, Deep(PdfBoxClips, 100000), PdfPlaces()},
    {"pdf_patterns_nested_8_deep", Pdf, Deep(PdfPatternChain, 8), PdfPlaces()},
    {"pdf_patterns_nested_9_deep", Pdf, Deep(PdfPatternChain, 9), PageRefused(StatusUnsupported)},
    {"pdf_patterns_nested_10000_deep", Pdf, Deep(PdfPatternChain, kTenThousand),
     PageRefused(StatusUnsupported)},
    {"pdf_type3_glyphs_nested_8_deep", Pdf, Deep(PdfType3Chain, 8), PdfPlaces()},
    {"pdf_type3_glyphs_nested_9_deep", Pdf, Deep(PdfType3Chain, 9), PageRefused(StatusUnsupported)},
    {"pdf_type3_glyphs_nested_10000_deep", Pdf, Deep(PdfType3Chain, kTenThousand),
     PageRefused(StatusUnsupported)},
    // The parser's bound is 500 levels, in the file and in content alike:
    // the page's two dictionaries and 498 arrays.
    {"pdf_arrays_nested_498_deep_in_the_page", Pdf, Deep(PdfArraysInThePage, 498), PdfPlaces()},
    {"pdf_arrays_nested_499_deep_in_the_page", Pdf, Deep(PdfArraysInThePage, 499),
     PdfFails(StatusUnsupported)},
    {"pdf_arrays_nested_10000_deep_in_the_page", Pdf, Deep(PdfArraysInThePage, kTenThousand),
     PdfFails(StatusUnsupported)},
    {"pdf_arrays_nested_10000_deep_in_the_content", Pdf, Deep(PdfArraysInTheContent, kTenThousand),
     PageRefused(StatusUnsupported)},
    {"pdf_character_maps_chained_8_deep", Pdf, Deep(PdfCharacterMapChain, 8), PdfPlaces()},
    {"pdf_character_maps_chained_9_deep", Pdf, Deep(PdfCharacterMapChain, 9),
     PageRefused(StatusUnsupported)},
    {"pdf_character_maps_chained_10000_deep", Pdf, Deep(PdfCharacterMapChain, kTenThousand),
     PageRefused(StatusUnsupported)},
    // Each object stream's count is fetched inside the fetch of the one
    // before: 31 fetches inside the catalog's.
    {"pdf_object_streams_chained_31_deep", Pdf, Deep(PdfOfChainedObjectStreams, 31), PdfPlaces()},
    {"pdf_object_streams_chained_32_deep", Pdf, Deep(PdfOfChainedObjectStreams, 32),
     PdfFails(StatusUnsupported)},
    {"pdf_object_streams_chained_10000_deep", Pdf, Deep(PdfOfChainedObjectStreams, kTenThousand),
     PdfFails(StatusUnsupported)},
    {"pdf_filters_chained_16_deep", Pdf, Deep(PdfFilterChain, 16), PdfPlaces()},
    {"pdf_filters_chained_17_deep", Pdf, Deep(PdfFilterChain, 17), PageRefused(StatusUnsupported)},
    {"pdf_filters_chained_100000_deep", Pdf, Deep(PdfFilterChain, 100000),
     PageRefused(StatusUnsupported)},
    {"pdf_next_actions_nested_10000_deep", Pdf, Deep(PdfNextActionChain, kTenThousand),
     PageRefused(StatusUnsupported)},
    {"pdf_form_fields_nested_10000_deep", Pdf, Deep(PdfFormFieldChain, kTenThousand),
     PageRefused(StatusUnsupported)},
    {"pdf_graphics_states_nested_a_million_deep", Pdf, PdfNestedStates(1000000),
     PageRefused(StatusUnsupported)},
};

const char* kNoPermission = "You do not have permission to place this document";

const MalformedCase kCases[] = {
    // Files the EPS filter does not know.
    {"other_writers_eps", Eps, From(OtherWritersEps), EveryCommandFails(StatusNotRecognized)},
    {"creator_comment_removed", Eps, WithLine(PlainEps, "%%Creator:", ""),
     EveryCommandFails(StatusNotRecognized)},
    {"creator_version_6", Eps, WithLine(PlainEps, "%%Creator:", "%%Creator: Tavix QUARNEL 6.0"),
     EveryCommandFails(StatusUnsupported)},
    {"pdf_given_to_the_eps_filter", Eps, GoodPdf, EveryCommandFails(StatusNotRecognized)},
    {"eps_of_zero_bytes", Eps, Literal({}), EveryCommandFails(StatusNotRecognized)},

    // DOS EPS headers that point outside the file. A PostScript section that
    // starts beyond the end leaves nothing to search.
    {"dos_postscript_offset_at_the_end", Eps,
     WithDosFieldAtTheEnd(DosEpsWithTiff, EpsDosPostScriptOffset),
     EveryCommandFails(StatusNotRecognized)},
    {"dos_postscript_offset_at_the_top", Eps,
     WithDosField(DosEpsWithTiff, EpsDosPostScriptOffset, 0xFFFFFFFF),
     EveryCommandFails(StatusNotRecognized)},
    {"dos_header_cut_short", Eps, From(DosHeaderCutShort), EveryCommandFails(StatusNotRecognized)},
    // The header's PostScript length is not used: searches run to the end.
    {"dos_postscript_length_past_the_end",
     Eps,
     WithDosField(DosEpsWithTiff, EpsDosPostScriptLength, 0x7FFFFFFF),
     {{CmdGetInfo, 0, Answers(kEpsWidth, kEpsHeight)},
      {CmdImport, 0, Imports(kEpsHeight)},
      {CmdGetInfo, FlagPreview, Answers(kEpsWidth, kEpsHeight)},
      {CmdImport, FlagPreview, ImportsPicture()}}},
    {"dos_wmf_offset_at_the_end", Eps, WithDosFieldAtTheEnd(DosEpsWithWmf, EpsDosWmfOffset),
     OnlyThePreviewFails()},
    {"dos_wmf_length_past_the_end", Eps, WithDosFieldAtTheEnd(DosEpsWithWmf, EpsDosWmfLength),
     OnlyThePreviewFails()},
    {"dos_wmf_section_wraps_around", Eps, From(WmfSectionWrapsAround), OnlyThePreviewFails()},
    {"dos_tiff_offset_past_the_end", Eps,
     WithDosField(DosEpsWithTiff, EpsDosTiffOffset, 0x80000000), OnlyThePreviewFails()},
    {"dos_tiff_length_past_the_end", Eps,
     WithDosField(DosEpsWithTiff, EpsDosTiffLength, 0xFFFFFFFF), OnlyThePreviewFails()},

    // TIFF previews the host's filter cannot decode: a compression libtiff
    // does not know (12345), and data that is no valid PackBits (a literal
    // run longer than the data) or LZW.
    {"dos_tiff_preview_in_an_unknown_compression", Eps, TiffPreviewStrip(12345, NoiseBytes(64)),
     OnlyThePreviewFails()},
    {"dos_tiff_preview_packbits_run_past_the_data", Eps, TiffPreviewStrip(32773, {0x7F, 1, 2, 3}),
     OnlyThePreviewImportFails()},
    {"dos_tiff_preview_lzw_of_noise", Eps, TiffPreviewStrip(5, NoiseBytes(64)),
     OnlyThePreviewImportFails()},

    // Counts of the embedded block and the clipping path that the file does
    // not hold: the part is left out and the image comes in whole.
    {"block_count_huge_without_data", Eps,
     WithLine(EpsWithBlock, "QuarnelBegin", "%%QuarnelBegin 2147483647"), ImportsWhole()},
    // Reading the block's digits runs to the end of the data, where the path
    // search then finds nothing.
    {"block_count_beyond_the_data", Eps,
     WithLine(EpsWithBlockAndPath, "QuarnelBegin", "%%QuarnelBegin 100000"), ImportsWhole()},
    {"block_count_negative", Eps,
     WithLine(EpsWithBlockAndPath, "QuarnelBegin", "%%QuarnelBegin -3"),
     ImportsWhole(ExtraClipPath)},
    {"path_count_negative", Eps,
     WithLine(EpsWithBlockAndPath, "SetClippingRegion", "%SetClippingRegion -4 eoclip"),
     ImportsWhole(ExtraBlock)},
    {"path_count_huge", Eps,
     WithLine(EpsWithBlockAndPath, "SetClippingRegion", "%SetClippingRegion 2147483647 eoclip"),
     ImportsWhole(ExtraBlock)},
    {"path_announces_more_points_than_lines", Eps,
     WithLine(EpsWithBlockAndPath, "SetClippingRegion", "%SetClippingRegion 40 eoclip"),
     ImportsWhole(ExtraBlock)},

    // Bounding boxes at the ends of 32 bits. The last is taken over as the
    // image's box, so the path's origin lies beyond 32 bits.
    {"bounding_box_at_the_int32_limits", Eps,
     WithLine(EpsWithPath,
              "%%BoundingBox:", "%%BoundingBox: -2147483648 -2147483648 2147483647 2147483647"),
     ImportsWhole(ExtraClipPath)},
    {"bounding_box_upside_down", Eps,
     WithLine(EpsWithPath,
              "%%BoundingBox:", "%%BoundingBox: 2147483647 2147483647 -2147483648 -2147483648"),
     ImportsWhole(ExtraClipPath)},
    {"bounding_box_taken_over_at_the_int32_minimum", Eps,
     WithLine(EpsWithPath,
              "%%BoundingBox:", "%%BoundingBox: -2147483648 -2147483648 -2147483643 -2147483644"),
     ImportsWhole(ExtraClipPath)},

    // Image geometry out of range. The info command passes the numbers on;
    // the import refuses an image without pixels as unsupported and one
    // beyond the size limits as too large for memory.
    {"width_negative", Eps, Parameters("-12", "8", "8", "3"),
     ImportRefused(-12, kEpsHeight, StatusUnsupported)},
    {"width_zero", Eps, Parameters("0", "8", "8", "3"),
     ImportRefused(0, kEpsHeight, StatusUnsupported)},
    {"width_huge", Eps, Parameters("2147483647", "8", "8", "3"),
     ImportRefused(2147483647, kEpsHeight, StatusNoMemory)},
    {"height_negative", Eps, Parameters("12", "-2147483648", "8", "3"),
     ImportRefused(kEpsWidth, INT32_MIN, StatusUnsupported)},
    {"height_huge", Eps, Parameters("12", "2147483647", "8", "3"),
     ImportRefused(kEpsWidth, 2147483647, StatusNoMemory)},
    {"bits_negative", Eps, Parameters("12", "8", "-8", "3"),
     ImportRefused(kEpsWidth, kEpsHeight, StatusUnsupported)},
    {"bits_huge", Eps, Parameters("12", "8", "2147483647", "3"),
     ImportRefused(kEpsWidth, kEpsHeight, StatusNoMemory)},
    {"components_negative", Eps, Parameters("12", "8", "8", "-3"),
     ImportRefused(kEpsWidth, kEpsHeight, StatusUnsupported)},
    {"components_huge", Eps, Parameters("12", "8", "8", "2147483647"),
     ImportRefused(kEpsWidth, kEpsHeight, StatusNoMemory)},
    {"row_wider_than_32_bits_can_count", Eps, Parameters("1000000", "8", "8", "300"),
     ImportRefused(1000000, kEpsHeight, StatusNoMemory)},
    {"image_larger_than_the_host_can_hold", Eps, Parameters("100000", "100000", "8", "3"),
     ImportRefused(100000, 100000, StatusNoMemory)},
    {"imagedata_width_negative", Eps, ImageData("-12", "8", "8", "3"),
     ImportRefused(-12, kEpsHeight, StatusUnsupported)},
    {"imagedata_height_huge", Eps, ImageData("12", "2147483647", "8", "3"),
     ImportRefused(kEpsWidth, 2147483647, StatusNoMemory)},

    // Physical sizes and densities give only the resolution.
    {"sizes_negative", Eps, Parameters("12", "8", "8", "3", "-10160", "6773"), ImportsWhole()},
    {"sizes_at_the_int32_limits", Eps, Parameters("12", "8", "8", "3", "2147483647", "-2147483648"),
     ImportsWhole()},
    {"sizes_zero", Eps, Parameters("12", "8", "8", "3", "0", "0"), ImportsWhole()},
    {"densities_negative", Eps, ImageData("12", "8", "8", "3", "-11811024", "-1"), ImportsWhole()},
    {"densities_at_the_int32_limits", Eps,
     ImageData("12", "8", "8", "3", "2147483647", "-2147483648"), ImportsWhole()},

    // Image data that is not there or ends early. Scaled by half, stored
    // rows 1 and 3 come in before row 5 fails.
    {"bitmap_marker_missing", Eps, WithLine(EpsWithBlock, "@cc load @BMP", "@cc load"),
     DataMissing(ExtraBlock)},
    {"begin_binary_missing", Eps, WithLine(ImageDataEps, "BeginBinary", "%%Binary"),
     DataMissing(0)},
    {"data_ends_in_row_5",
     Eps,
     DataCutInRow(5),
     {{CmdGetInfo, 0, Answers(kEpsWidth, kEpsHeight)},
      {CmdImport, 0, StopsAfter(5)},
      {CmdImport, FlagScaleToFrame, StopsAfter(2), kHalfFrame}}},
    {"data_ends_in_the_first_row",
     Eps,
     DataCutInRow(0),
     {{CmdGetInfo, 0, Answers(kEpsWidth, kEpsHeight)},
      {CmdImport, 0, StopsAfter(0)},
      {CmdImport, FlagScaleToFrame, StopsAfter(0), kHalfFrame}}},

    // Files that are no PDF: no "%PDF-" header in the first 1024 bytes.
    {"text_given_to_the_pdf_filter", Pdf, Literal(ToBytes("just some text, no PDF at all\n")),
     PdfFails(StatusUnsupported)},
    {"eps_given_to_the_pdf_filter", Pdf, From(PlainEps), PdfFails(StatusUnsupported)},
    {"pdf_of_zero_bytes", Pdf, Literal({}), PdfFails(StatusUnsupported)},
    {"pdf_of_nul_bytes", Pdf, Literal(Bytes(4096, 0)), PdfFails(StatusUnsupported)},
    {"pdf_of_noise", Pdf, Literal(NoiseBytes(4096)), PdfFails(StatusUnsupported)},

    // Files that start like a PDF but cannot be parsed.
    {"pdf_header_then_noise", Pdf, From(PdfHeaderThenNoise), PdfFails(StatusReadError)},
    {"pdf_cut_behind_its_header", Pdf, PdfCut(9), PdfFails(StatusReadError)},
    {"pdf_cut_in_half", Pdf, PdfCutInHalf(), PdfFails(StatusReadError)},
    {"pdf_cut_before_its_xref", Pdf, PdfCutBeforeText("\nxref"), PdfFails(StatusReadError)},
    {"pdf_cut_before_its_trailer", Pdf, PdfCutBeforeText("trailer"), PdfFails(StatusReadError)},

    // The catalog's offset changed by one digit: to 8,000,000,000 or more,
    // beyond 2^31, and to 9,000,000 or more, beyond the end but below 2^31.
    // The engine rebuilds the table and places the page.
    {"pdf_catalog_offset_beyond_2_31", Pdf, PdfCatalogOffsetDigit(0, '8'), PdfPlaces()},
    {"pdf_catalog_offset_beyond_the_end", Pdf, PdfCatalogOffsetDigit(3, '9'), PdfPlaces()},

    // Images whose declared size the library's limits refuse, however they
    // are drawn, with 64 bytes of data. They used to end the process while
    // the page was printed, or to decode for seconds to minutes.
    {"pdf_image_2147483647_by_2", Pdf, PdfImage(2147483647, 2), PageRefused(StatusNoMemory)},
    {"pdf_image_2147483647_square", Pdf, PdfImage(2147483647, 2147483647),
     PageRefused(StatusNoMemory)},
    {"pdf_image_65536_by_2147483647", Pdf, PdfImage(65536, 2147483647),
     PageRefused(StatusNoMemory)},
    {"pdf_image_30000_square", Pdf, PdfImage(30000, 30000), PageRefused(StatusNoMemory)},
    {"pdf_image_32768_square", Pdf, PdfImage(32768, 32768), PageRefused(StatusNoMemory)},
    {"pdf_image_46341_square", Pdf, PdfImage(46341, 46341), PageRefused(StatusNoMemory)},
    {"pdf_image_70000_square", Pdf, PdfImage(70000, 70000), PageRefused(StatusNoMemory)},
    {"pdf_image_200000_square", Pdf, PdfImage(200000, 200000), PageRefused(StatusNoMemory)},
    {"pdf_inline_image_2147483647_by_2", Pdf, PdfInlineImage(2147483647, 2),
     PageRefused(StatusNoMemory)},
    {"pdf_image_in_a_form", Pdf, PdfImageInForm(2147483647, 2), PageRefused(StatusNoMemory)},
    {"pdf_image_in_a_pattern_cell", Pdf, PdfImageInPattern(2147483647, 2),
     PageRefused(StatusNoMemory)},
    {"pdf_image_soft_mask_2147483647_by_2", Pdf, PdfImageSoftMask(2147483647, 2),
     PageRefused(StatusNoMemory)},
    {"pdf_image_in_a_soft_mask_group", Pdf, PdfSoftMaskGroupImage(2147483647, 2),
     PageRefused(StatusNoMemory)},
    {"pdf_image_in_a_type3_glyph", Pdf, PdfImageInType3Glyph(2147483647, 2),
     PageRefused(StatusNoMemory)},
    // At the limit of a side, the image is drawn; its data ends early.
    {"pdf_image_32767_by_4",
     Pdf,
     PdfImage(32767, 4),
     {{CmdGetInfo, 0, Answers(kPageWidth, kPageHeight)},
      {CmdImport, 0, PlacesPage(kPageHeight), {}, kPageSeconds}}},

    // Small files whose drawing used to run for minutes: the budget of a
    // page's drawing ends them.
    {"pdf_tiling_cells_a_thousandth_of_a_point", Pdf, PdfTinyTilingCells(),
     PageRefused(StatusUnsupported)},
    {"pdf_type3_glyph_of_tiling_cells_a_thousandth_of_a_unit", Pdf,
     PdfTinyTilingCellsInType3Glyph(), PageRefused(StatusUnsupported)},

    // A Type 3 glyph is drawn into a surface of all it inks, which is
    // bounded as an image is: 200,000 pixels across used to take gigabytes
    // and end the process. At 5 points, 5,000 pixels across, it is drawn.
    {"pdf_type3_glyph_without_a_font_matrix_at_200_points", Pdf,
     PdfSquareAndImageInUnscaledType3Glyph(200), PageRefused(StatusNoMemory, kHostileSeconds)},
    {"pdf_type3_glyph_without_a_font_matrix_at_5_points", Pdf,
     PdfSquareAndImageInUnscaledType3Glyph(5), PdfPlaces()},
    {"pdf_type3_glyph_of_a_stroke_wider_than_the_bound", Pdf, PdfWideStrokeInUnscaledType3Glyph(50),
     PageRefused(StatusNoMemory, kHostileSeconds)},
    {"pdf_type3_glyph_of_text_larger_than_the_bound", Pdf, PdfLargeTextInUnscaledType3Glyph(50),
     PageRefused(StatusNoMemory, kHostileSeconds)},
    // cairo keeps each glyph's surface: their pixels cost what an image's do,
    // where 150 such glyphs took 1.9 GB.
    {"pdf_type3_font_of_5_glyphs_of_20_million_pixels", Pdf, PdfLargeType3Glyphs(5), PdfPlaces()},
    // At 300 dots per inch a glyph alone is beyond the bound.
    {"pdf_type3_font_of_150_glyphs_of_20_million_pixels",
     Pdf,
     PdfLargeType3Glyphs(150),
     {{CmdGetInfo, 0, Answers(kPageWidth, kPageHeight)},
      {CmdImport, 0, Fails(StatusUnsupported), {}, kHostileSeconds},
      {CmdImport, FlagPreview, Fails(StatusNoMemory), kFrameAt300Dpi, kHostileSeconds}}},

    // An object stream whose objects lie beyond its end is damage at once;
    // skipping to them byte by byte took 15 seconds and more.
    {"pdf_object_stream_of_the_right_offsets", Pdf, PdfInObjectStream(-1), PdfPlaces()},
    {"pdf_object_stream_offsets_2147483647", Pdf, PdfInObjectStream(2147483647),
     PdfFails(StatusReadError, kHostileSeconds)},
    // Functions are counted by the page's budget, piece by piece and sample
    // by sample, with the elements the engine parses while it draws: a
    // million pieces took 12 seconds and 1.6 GB, and ran out of memory on
    // Windows. A sample table is bounded as an image is.
    {"pdf_shading_stitching_1000_functions", Pdf, PdfStitchedShading(1000), PdfPlaces()},
    // Its 19 MB are parsed before the pieces are counted: about 0.4 s on
    // Linux, more under Wine on a busy machine.
    {"pdf_shading_stitching_1000000_functions", Pdf, PdfStitchedShading(1000000),
     PageRefused(StatusUnsupported, 2 * kHostileSeconds)},
    {"pdf_shading_of_4096_samples", Pdf, PdfSampledShading(4096), PdfPlaces()},
    {"pdf_shading_of_2147483647_samples", Pdf, PdfSampledShading(2147483647),
     PageRefused(StatusNoMemory, kHostileSeconds)},

    // Protection. Without a dialog the remembered password is empty: the
    // info command passes over the refused authorisation and answers no
    // page size, the import fails.
    {"pdf_with_user_password",
     Pdf,
     PasswordPdf,
     {{CmdOptions, FlagNoDialog, Accepted()},
      {CmdGetInfo, 0, Answers(0, 0)},
      {CmdImport, 0, Fails(StatusReadError)}}},
    // Only the options dialog checks the permission to place; the info and
    // import commands open the document and print the page.
    {"pdf_whose_owner_forbids_printing",
     Pdf,
     PrintForbiddenPdf,
     {{CmdOptions, 0, FailsWithMessage(StatusReadError, kNoPermission)},
      {CmdOptions, FlagNoDialog, Accepted()},
      {CmdGetInfo, 0, Answers(kPageWidth, kPageHeight)},
      {CmdImport, 0, PlacesPage(kPageHeight)}}},
};

// The engine's complaints about a damaged font go to the library's quiet
// error callback, never to the host's console.
TEST(MalformedConsole, DamagedFontPlacesWithoutAWord) {
  const MalformedCase damaged = {"pdf_font_program_of_noise", Pdf, PdfFontProgramOfNoise(),
                                 PdfPlaces()};
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  RunCase(damaged);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

class MalformedInput : public ::testing::TestWithParam<MalformedCase> {};

// Whatever the input, the filter and everything inside it write nothing on
// the host's console.
TEST_P(MalformedInput, FailsCleanly) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  RunCase(GetParam());
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

std::vector<MalformedCase> CasesFor(FilterKind filter) {
  std::vector<MalformedCase> cases;
  for (const MalformedCase& c : kCases)
    if (c.filter == filter) cases.push_back(c);
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<MalformedCase>& info) {
  return info.param.name;
}

// Named by the filter each case goes to, so that each filter's tests run
// alone (ctest -R '^pixplace\.' or '^pageplace\.').
INSTANTIATE_TEST_SUITE_P(Eps, MalformedInput, ::testing::ValuesIn(CasesFor(FilterKind::Eps)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Pdf, MalformedInput, ::testing::ValuesIn(CasesFor(FilterKind::Pdf)),
                         CaseName);

// A host's thread has 1 MB of stack. The filter and the engine keep to half
// of it, the rest is the host's and this test's.
class DeepInput : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(DeepInput, FailsCleanlyOnAHostsStack) {
  const StackUse use = RunOnStack(kHostStackBytes, [] { RunCase(GetParam()); });
  ASSERT_TRUE(use.ran);
  EXPECT_LE(use.peakBytes, kHostStackBytes / 2);
  RecordProperty("stack_bytes", std::to_string(use.peakBytes));
}

// Every deep case is a PDF.
INSTANTIATE_TEST_SUITE_P(Pdf, DeepInput, ::testing::ValuesIn(kDeepCases), CaseName);

}  // namespace
