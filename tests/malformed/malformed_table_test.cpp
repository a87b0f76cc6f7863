// Inputs that must fail cleanly, in the manner of a crasher collection: each
// case names how its input is made, the commands a host sends, and what each
// must answer. Every case also checks that the row protocol holds, that no
// temporary file stays behind, and that CmdRelease leaves nothing attached.
#include <gtest/gtest.h>

#include "case_runner.h"
#include "eps_inputs.h"
#include "malformed_case.h"
#include "pdf_inputs.h"

namespace {

constexpr FilterKind Eps = FilterKind::Eps;
constexpr FilterKind Pdf = FilterKind::Pdf;
constexpr uint32_t kBlock = 0x10000;  // extra-data flags
constexpr uint32_t kPath = 0x20000;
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

std::vector<Step> PdfFails(int32_t status) {
  return {{CmdGetInfo, 0, Fails(status)}, {CmdImport, 0, Fails(status)}};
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

InputMaker WithDosField(Bytes (*make)(), DosField field, uint32_t value) {
  return [=](const TempFolder&) { return SetDosField(make(), field, value); };
}

// The field set to the size of the file: the first offset beyond its end.
InputMaker WithDosFieldAtTheEnd(Bytes (*make)(), DosField field) {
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
  return SetDosField(SetDosField(DosEpsWithWmf(), DosWmfOffset, 0xFFFFFFF0), DosWmfLength, 0x20);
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
     WithDosFieldAtTheEnd(DosEpsWithTiff, DosPostScriptOffset),
     EveryCommandFails(StatusNotRecognized)},
    {"dos_postscript_offset_at_the_top", Eps,
     WithDosField(DosEpsWithTiff, DosPostScriptOffset, 0xFFFFFFFF),
     EveryCommandFails(StatusNotRecognized)},
    {"dos_header_cut_short", Eps, From(DosHeaderCutShort), EveryCommandFails(StatusNotRecognized)},
    // The header's PostScript length is not used: searches run to the end.
    {"dos_postscript_length_past_the_end",
     Eps,
     WithDosField(DosEpsWithTiff, DosPostScriptLength, 0x7FFFFFFF),
     {{CmdGetInfo, 0, Answers(kEpsWidth, kEpsHeight)},
      {CmdImport, 0, Imports(kEpsHeight)},
      {CmdGetInfo, FlagPreview, Answers(kEpsWidth, kEpsHeight)},
      {CmdImport, FlagPreview, ImportsPicture()}}},
    {"dos_wmf_offset_at_the_end", Eps, WithDosFieldAtTheEnd(DosEpsWithWmf, DosWmfOffset),
     OnlyThePreviewFails()},
    {"dos_wmf_length_past_the_end", Eps, WithDosFieldAtTheEnd(DosEpsWithWmf, DosWmfLength),
     OnlyThePreviewFails()},
    {"dos_wmf_section_wraps_around", Eps, From(WmfSectionWrapsAround), OnlyThePreviewFails()},
    {"dos_tiff_offset_past_the_end", Eps, WithDosField(DosEpsWithTiff, DosTiffOffset, 0x80000000),
     OnlyThePreviewFails()},
    {"dos_tiff_length_past_the_end", Eps, WithDosField(DosEpsWithTiff, DosTiffLength, 0xFFFFFFFF),
     OnlyThePreviewFails()},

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
     WithLine(EpsWithBlockAndPath, "QuarnelBegin", "%%QuarnelBegin -3"), ImportsWhole(kPath)},
    {"path_count_negative", Eps,
     WithLine(EpsWithBlockAndPath, "SetClippingRegion", "%SetClippingRegion -4 eoclip"),
     ImportsWhole(kBlock)},
    {"path_count_huge", Eps,
     WithLine(EpsWithBlockAndPath, "SetClippingRegion", "%SetClippingRegion 2147483647 eoclip"),
     ImportsWhole(kBlock)},
    {"path_announces_more_points_than_lines", Eps,
     WithLine(EpsWithBlockAndPath, "SetClippingRegion", "%SetClippingRegion 40 eoclip"),
     ImportsWhole(kBlock)},

    // Bounding boxes at the ends of 32 bits. The last is taken over as the
    // image's box, so the path's origin lies beyond 32 bits.
    {"bounding_box_at_the_int32_limits", Eps,
     WithLine(EpsWithPath,
              "%%BoundingBox:", "%%BoundingBox: -2147483648 -2147483648 2147483647 2147483647"),
     ImportsWhole(kPath)},
    {"bounding_box_upside_down", Eps,
     WithLine(EpsWithPath,
              "%%BoundingBox:", "%%BoundingBox: 2147483647 2147483647 -2147483648 -2147483648"),
     ImportsWhole(kPath)},
    {"bounding_box_taken_over_at_the_int32_minimum", Eps,
     WithLine(EpsWithPath,
              "%%BoundingBox:", "%%BoundingBox: -2147483648 -2147483648 -2147483643 -2147483644"),
     ImportsWhole(kPath)},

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
     DataMissing(kBlock)},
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

class MalformedInput : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedInput, FailsCleanly) { RunCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, MalformedInput, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MalformedCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
