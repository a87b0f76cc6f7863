// SPDX-License-Identifier: GPL-2.0-or-later
// Printing pages as PostScript: records, font procedures, bounding boxes,
// failures, and the picture Ghostscript makes of the output.
#include <gtest/gtest.h>
#include <stdio.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "library_test.h"
#include "pdf_fixtures.h"
#include "raster.h"

namespace {

// What the procedures of the current print saw and answer.
struct PrintLog {
  std::vector<std::string> filtered;  // subtypes the filter procedure was asked about
  std::vector<std::string> streamed;  // subtypes the stream procedure streamed
  int32_t writeAnswer = -1;           // when not -1, what every write answers
  // Handed to the library through Cancel; when set, the print is expected to end before any
  // output.
  bool cancel = false;
  // Tested before anything is appended, so it wins over writeAnswer and leaves the output empty.
  bool raiseInWrite = false;
  // Read by StreamAllButType0 and not by StreamAll, so it has no effect on a job that swaps in the
  // latter.
  bool closeInStream = false;
};
// A global, because Cancel and the font filters are given no record through which a test could
// pass its own. PrintTest::SetUp resets it for each test; a test that prints under several
// settings has to reset it itself.
PrintLog g_log;

// Subtypes are atoms, so each candidate name is turned into an atom and compared. PDFontGetSubtype
// refuses a handle that is not a font of a running print, so this belongs inside the font
// procedures.
std::string SubtypeName(PdfFont font) {
  const PdfAtom atom = PDFontGetSubtype(font);
  for (const char* name : {"Type0", "Type1", "Type3", "TrueType"}) {
    if (atom == ASAtomFromString(name)) return name;
  }
  return atom == PdfNullAtom ? "none" : "other";
}

// The record is the job's PdfPsParams, whose clientFile points at the output string. An answer
// equal to count means success; any other answer has to end the print with PdfErrOutputWrite.
int32_t PLACEDPDF_PROC WriteToString(const char* data, int32_t count, void* record) {
  if (g_log.raiseInWrite) ASRaise(PdfErrorCode(1, 2));
  // Appended before the answer is chosen, so a write that reports failure still leaves its text in
  // the output.
  static_cast<std::string*>(static_cast<PdfPsParams*>(record)->clientFile)->append(data, count);
  return g_log.writeAnswer == -1 ? count : g_log.writeAnswer;
}

PdfBool PLACEDPDF_PROC Cancel(void) { return g_log.cancel; }

// The answers of the page filter: every font but Type0 fonts.
PdfBool PLACEDPDF_PROC FilterAllButType0(PdfFont font) {
  g_log.filtered.push_back(SubtypeName(font));
  return PDFontGetSubtype(font) != ASAtomFromString("Type0");
}

// Also accepts Type0 fonts, which FilterAllButType0 turns down, and logs the question in the same
// way.
PdfBool PLACEDPDF_PROC FilterAll(PdfFont font) {
  g_log.filtered.push_back(SubtypeName(font));
  return 1;
}

PdfBool PLACEDPDF_PROC StreamAllButType0(PdfPsStream stream, PdfFont font, void* record) {
  auto* params = static_cast<PdfPsParams*>(record);
  // Closes the document in the middle of its own print. The print is expected to fail with
  // PdfErrBadParameter and the document to stay open.
  if (g_log.closeInStream) PDDocClose(params->document);
  // Declined before logging, so streamed lists just the fonts that were passed on to
  // PDFontStreamPS.
  if (PDFontGetSubtype(font) == ASAtomFromString("Type0")) return 0;
  g_log.streamed.push_back(SubtypeName(font));
  return PDFontStreamPS(font, stream, params->fontContext);
}

PdfBool PLACEDPDF_PROC StreamAll(PdfPsStream stream, PdfFont font, void* record) {
  g_log.streamed.push_back(SubtypeName(font));
  return PDFontStreamPS(font, stream, static_cast<PdfPsParams*>(record)->fontContext);
}

// The records point into the job itself: at print, at output and at the data of ranges. A job must
// therefore stay where it was built, since a copy would still point at the first one's members,
// and ranges must not grow afterwards.
struct PrintJob {
  PdfPrintParams print{};
  PdfPsParams ps{};
  std::vector<PdfPageRange> ranges;
  std::string output;

  PrintJob(PdfDocument document, std::vector<PdfPageRange> pageRanges)
      : ranges(std::move(pageRanges)) {
    // Both records carry their own size, and the library refuses a print whose sizes do not fit.
    print.size = sizeof print;
    print.ranges = ranges.data();
    print.rangeCount = static_cast<int32_t>(ranges.size());
    ps.size = sizeof ps;
    ps.document = document;
    ps.printParams = &print;
    ps.clientFile = &output;
    ps.cancel = Cancel;
    ps.write = WriteToString;
    ps.fontFilter = FilterAllButType0;
    ps.fontStream = StreamAllButType0;
  }

  // Prints with a download context of its own unless one is set.
  int32_t Run() {
    // Remembered before the print, because fontContext is set by the time the clean-up has to
    // decide whose context it is.
    const bool ownContext = ps.fontContext == nullptr;
    int32_t error = InFrame([&] {
      if (ownContext) ps.fontContext = PDFontDownloadContextCreate(&ps);
      PDDocPrintPages(&ps);
    });
    // Runs after a raise as well, so a failed print leaves no context behind for TearDown to
    // count. If the creation itself raised, fontContext is still null, which the destroy call
    // accepts. A context set by the test is left for the test to destroy.
    if (ownContext) {
      EXPECT_EQ(InFrame([&] { PDFontDownloadContextDestroy(ps.fontContext); }), 0);
      ps.fontContext = nullptr;
    }
    return error;
  }
};

// Without a newline, find answers npos and the whole text comes back.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Searching backwards from position 0 can match at the start of the line alone, so a prefix
    // further along does not count. The colon matters in the prefixes used: "%%Page:" does not
    // match "%%Pages:".
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

// Ghostscript's picture of an EPS file at dpi, cropped to its bounding box.
Raster GhostscriptPicture(const std::string& eps, const std::string& ppm, int dpi) {
  // With -dEPSCrop the picture takes its size from the bounding box: 612 points at 36 dots per
  // inch are 612 / 72 * 36 = 306 pixels.
  const ProgramRun gs =
      RunProgram("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop", "-sDEVICE=ppmraw",
                        "-dTextAlphaBits=4", "-dGraphicsAlphaBits=4", "-r" + std::to_string(dpi),
                        "-sOutputFile=" + ppm, eps});
  EXPECT_EQ(gs.exitCode, 0) << "gs on " << eps << "\n" << gs.err;
  std::ifstream in(ppm, std::ios::binary);
  std::string magic;
  in >> magic;
  int header[3] = {};  // width, height, largest value; comments may come between
  for (int& value : header) {
    while (in >> std::ws && in.peek() == '#') in.ignore(1 << 20, '\n');
    in >> value;
  }
  // A single white-space byte parts the header from the pixels. Left unread, it would shift all
  // samples by one byte.
  in.get();
  const int width = header[0], height = header[1];
  EXPECT_EQ(magic, "P6");
  // If the header could not be read, width and height are 0. The raster still gets one pixel, and
  // the caller's size checks report the failure.
  Raster picture(std::max(width, 1), std::max(height, 1), {0, 0, 0});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Zeroed for each pixel, so a file that ends early gives black pixels and not leftovers of
      // earlier ones.
      char rgb[3] = {};
      in.read(rgb, 3);
      std::copy(rgb, rgb + 3,
                reinterpret_cast<char*>(picture.Bytes()) + y * picture.RowBytes() + 3 * x);
    }
  }
  return picture;
}

// Interleaved 8-bit samples of a width x height image: smooth ramps with
// some grain, each channel its own.
std::string Samples(int width, int height, int components) {
  std::string samples;
  // A fixed seed gives the same samples on each run. The unsigned arithmetic below wraps by
  // definition, so the sequence does not depend on the platform.
  uint32_t grain = 99;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < components; ++c) {
        grain = grain * 1103515245u + 12345u;
        // Even channels climb down the image and odd ones across it, each 20 higher than the last.
        // At width 200, x = 100 and c = 1 this is 100 + 20 = 120, and the top three bits of grain
        // add 0 to 7. The fourth channel can reach 199 + 60 + 7 = 266, which the mask wraps to 10.
        const int ramp = (c % 2 ? x * 200 / width : y * 200 / height) + 20 * c;
        samples += static_cast<char>((ramp + (grain >> 29)) & 255);
      }
    }
  }
  return samples;
}

// The samples as a Flate stream's data is before compression: each sample
// less the one a pixel before (predictor 2), or rows led by a PNG filter
// tag, None, Sub and Up in turns (10 and above), or as they are (1).
std::string Predicted(const std::string& samples, int width, int components, int predictor) {
  if (predictor == 1) return samples;
  // The width is the one the predictor is told, which may differ from the image's. The sample
  // count must be a multiple of this row length, as the last row is read in full: 200 x 150
  // samples at 100 columns make 300 rows.
  const size_t rowBytes = size_t(width) * components;
  std::string out;
  for (size_t row = 0; row * rowBytes < samples.size(); ++row) {
    const char* line = samples.data() + row * rowBytes;
    const int tag = static_cast<int>(row % 3);
    const bool png = predictor >= 10;
    if (png) out += static_cast<char>(tag);
    for (size_t i = 0; i < rowBytes; ++i) {
      char before = 0;
      if (predictor == 2 || (png && tag == 1)) {
        // The same channel of the pixel to the left lies components bytes back, and the first
        // pixel has none. In RGB, byte 2 is taken less 0 and byte 3 less byte 0.
        before = i >= size_t(components) ? line[i - components] : 0;
      }
      // Taken from the samples and not from out, as the PNG filters work on unfiltered bytes. Row
      // 0 gets tag 0, so a row above exists whenever Up is used.
      if (png && tag == 2) before = row > 0 ? line[i - rowBytes] : 0;
      // The difference is kept modulo 256: 10 less 250 becomes 16, and a reader adding 250 gets
      // 266, which wraps back to 10.
      out += static_cast<char>(line[i] - before);
    }
  }
  return out;
}

// compressBound gives room for the worst case; compress then sets size to the bytes it used, and
// the string is cut to that.
std::string Deflated(const std::string& data) {
  uLongf size = compressBound(data.size());
  std::string out(size, '\0');
  EXPECT_EQ(compress(reinterpret_cast<Bytef*>(out.data()), &size,
                     reinterpret_cast<const Bytef*>(data.data()), data.size()),
            Z_OK);
  out.resize(size);
  return out;
}

// A palette of 256 RGB entries, in hex.
std::string Palette() {
  std::string hex = "<";
  // Room for six hex digits and the terminator. The mask below keeps the third value to two
  // digits: for i = 100, 700 & 255 is 188, and the entry reads 649bbc.
  char entry[8];
  for (int i = 0; i < 256; ++i) {
    snprintf(entry, sizeof entry, "%02x%02x%02x", i, 255 - i, (i * 7) & 255);
    hex += entry;
  }
  return hex + ">";
}

class PrintTest : public LibraryTest {
 protected:
  void SetUp() override {
    // The library has to be started first, as the base's SetUp does.
    LibraryTest::SetUp();
    g_log = PrintLog{};
    CairoPage page;
    page.squareSide = 100;
    // The font tests rely on what becomes of these two texts: the sans font lands in the PDF as a
    // TrueType font, the serif one as a Type0 font.
    page.texts = {{"DejaVu Sans", 30, 72, 400, "Printed through cairo"},
                  {"DejaVu Serif", 30, 72, 500, "\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1"}};
    fonts_ = folder_.Path("fonts.pdf");
    WriteCairoPdf(fonts_, {page});
  }

  void TearDown() override {
    // Must come before the base's TearDown, which expects no open document. Tests that closed the
    // file themselves left a null document, which CloseFile ignores.
    CloseFile(opened_);
    LibraryTest::TearDown();
  }

  // Replaces opened_ without closing it, so a loop over files has to call CloseFile before the
  // next Open. The ASSERT leaves this helper alone; the calling test goes on.
  void Open(const std::string& file) {
    opened_ = OpenFile(file);
    ASSERT_EQ(opened_.error, 0) << file;
  }

  TempFolder folder_;
  std::string fonts_;
  Opened opened_;
};

TEST_F(PrintTest, OnePageBecomesEpsWithThePagesBoundingBox) {
  Open(fonts_);
  PrintJob job(opened_.document, {{0, 0, PdfAllPages}});
  ASSERT_EQ(job.Run(), 0);
  EXPECT_EQ(job.output.rfind("%!PS-", 0), 0u);
  // The EPSF mark is expected for a print of one page; a print of several pages must not have it.
  EXPECT_TRUE(FirstLine(job.output).ends_with(" EPSF-3.0"));
  EXPECT_EQ(Lines(job.output, "%%BoundingBox:"),
            std::vector<std::string>{"%%BoundingBox: 0 0 612 792"});
  EXPECT_EQ(Lines(job.output, "%%HiResBoundingBox:"),
            std::vector<std::string>{"%%HiResBoundingBox: 0 0 612 792"});
  EXPECT_EQ(Lines(job.output, "%%PageBoundingBox:"),
            std::vector<std::string>{"%%PageBoundingBox: 0 0 612 792"});
  EXPECT_EQ(Lines(job.output, "%%Page:").size(), 1u);
  EXPECT_EQ(job.output.substr(job.output.size() - 6), "%%EOF\n");
}

TEST_F(PrintTest, FontProceduresAreAskedAboutEachFontAndType0IsNotStreamed) {
  Open(fonts_);
  PrintJob job(opened_.document, {{0, 0, PdfAllPages}});
  ASSERT_EQ(job.Run(), 0);
  std::vector<std::string> filtered = g_log.filtered;
  // Sorted because the order in which the library asks about the fonts is not part of the test.
  std::sort(filtered.begin(), filtered.end());
  EXPECT_EQ(filtered, (std::vector<std::string>{"TrueType", "Type0"}));
  EXPECT_EQ(g_log.streamed, std::vector<std::string>{"TrueType"});
  EXPECT_EQ(Lines(job.output, "%%PlacedPDFFont:"),
            std::vector<std::string>{"%%PlacedPDFFont: DejaVuSans TrueType embedded"});
}

TEST_F(PrintTest, StreamedFontsGoIntoTheSetupSection) {
  Open(fonts_);
  PrintJob job(opened_.document, {{0, 0, PdfAllPages}});
  job.ps.fontFilter = FilterAll;
  job.ps.fontStream = StreamAll;
  ASSERT_EQ(job.Run(), 0);
  EXPECT_EQ(g_log.streamed.size(), 2u);
  const size_t setup = job.output.find("%%BeginSetup\n");
  ASSERT_NE(setup, std::string::npos);
  // "%%BeginSetup\n" is 13 characters long, so the first font has to follow it directly.
  EXPECT_EQ(job.output.find("%%PlacedPDFFont: DejaVu"), setup + 13);
  EXPECT_NE(job.output.find("%%PlacedPDFFont: DejaVuSerif Type0 embedded\n"), std::string::npos);
  EXPECT_LT(job.output.find("%%PlacedPDFFont:"), job.output.find("%%Page:"));
}

TEST_F(PrintTest, ContextStreamsEachFontOnce) {
  Open(fonts_);
  PdfFontDownloadContext context = nullptr;
  PrintJob first(opened_.document, {{0, 0, PdfAllPages}});
  ASSERT_EQ(InFrame([&] { context = PDFontDownloadContextCreate(&first.ps); }), 0);
  PrintJob second(opened_.document, {{0, 0, PdfAllPages}});
  // With a context already set, Run neither creates nor destroys one, and both prints share what
  // has been downloaded.
  first.ps.fontContext = second.ps.fontContext = context;
  ASSERT_EQ(first.Run(), 0);
  ASSERT_EQ(second.Run(), 0);
  // The procedure runs in both prints, once for the TrueType font each time. It is the shared
  // context that keeps the font out of the second output.
  EXPECT_EQ(g_log.streamed.size(), 2u);
  EXPECT_EQ(Lines(first.output, "%%PlacedPDFFont:").size(), 1u);
  EXPECT_EQ(Lines(second.output, "%%PlacedPDFFont:").size(), 0u);
  EXPECT_EQ(InFrame([&] { PDFontDownloadContextDestroy(context); }), 0);
}

TEST_F(PrintTest, FontNamesCannotEndTheirCommentLine) {
  // In a PDF name #0A stands for a newline and #23 for '#'. Written out decoded, the name would
  // break the comment and leave "show#page" at the start of a line of PostScript, so the name has
  // to appear with its escapes.
  HandPage page;
  page.resources =
      "<< /Font << /F1 << /Type /Font /Subtype /Type1 "
      "/BaseFont /Evil#0Ashow#23page >> >> >>";
  page.content = "BT /F1 24 Tf 72 700 Td (Hello) Tj ET";
  const std::string file = folder_.Path("evil.pdf");
  WriteHandPdf(file, {page});
  Open(file);
  PrintJob job(opened_.document, {{0, 0, PdfAllPages}});
  ASSERT_EQ(job.Run(), 0);
  EXPECT_EQ(Lines(job.output, "%%PlacedPDFFont:"),
            std::vector<std::string>{"%%PlacedPDFFont: Evil#0Ashow#23page Type1 not-embedded"});
  EXPECT_TRUE(Lines(job.output, "show#page").empty());
}

TEST_F(PrintTest, GhostscriptDrawsThePrintedPageLikeThePage) {
  const std::string turned = folder_.Path("turned.pdf");
  QpdfRotate(fonts_, turned, 90);
  HandPage cropped;
  cropped.mediaBox = {0, 0, 700, 900};
  cropped.hasCropBox = true;
  cropped.cropBox = {10, 20, 622.5, 812};
  // Two shapes of different colour and place, so that a mirrored, turned or shifted page cannot
  // pass for the right one.
  cropped.content = FillRect(110, 612, 100, 100, 1, 0, 0) + FillRect(300, 100, 200, 50, 0, 0, 1);
  const std::string crop = folder_.Path("crop.pdf");
  WriteHandPdf(crop, {cropped});
  // The crop box is 612.5 points wide: its bounding box rounds up to 613, while at half scale the
  // picture is still 306 pixels wide.
  struct Row {
    std::string file;
    int width, height;  // the page as shown, at 36 dots per inch, whole pixels
    std::string boundingBox;
  } rows[] = {{fonts_, 306, 396, "%%BoundingBox: 0 0 612 792"},
              {turned, 396, 306, "%%BoundingBox: 0 0 792 612"},
              {crop, 306, 396, "%%BoundingBox: 0 0 613 792"}};
  for (const Row& row : rows) {
    Open(row.file);
    PrintJob job(opened_.document, {{0, 0, PdfAllPages}});
    ASSERT_EQ(job.Run(), 0) << row.file;
    EXPECT_EQ(Lines(job.output, "%%BoundingBox:"), std::vector<std::string>{row.boundingBox});
    const std::string eps = row.file + ".eps";
    std::ofstream(eps, std::ios::binary) << job.output;
    const Raster picture = GhostscriptPicture(eps, row.file + ".ppm", 36);
    ASSERT_EQ(picture.Width(), row.width) << row.file;
    ASSERT_EQ(picture.Height(), row.height) << row.file;
    const Raster page = DrawWithPoppler(row.file, 0, 0.5, row.width, row.height);
    const int pixels = row.width * row.height;
    // For 306 x 396 pixels the limit is 1211 differing pixels, which leaves room for two renderers
    // smoothing edges in their own ways.
    EXPECT_LT(CountDifferent(picture, page, 48), pixels / 100) << row.file;
    // Two blank pictures would agree as well, so the print must also differ clearly from white
    // paper.
    EXPECT_GT(CountDifferent(picture, Raster(row.width, row.height, {255, 255, 255}), 48), 1000)
        << row.file << ": the picture is not blank";
    CloseFile(opened_);
  }
}

// An image of 8-bit gray, RGB or CMYK samples keeps its Flate data in the
// EPS, with the predictor it was written with; data without a predictor is
// compressed again with the PNG Up filter, from the samples as the engine
// reads them, damaged or not. Other images, damaged data with a predictor,
// which PostScript would fail on, and an image with a mask of colours are
// encoded again from what the engine draws. Ghostscript draws each as the
// page is drawn.
TEST_F(PrintTest, ImagesKeepTheirCompressedDataWherePostScriptReadsIt) {
  const int width = 200, height = 150;
  struct Row {
    const char* name;
    std::string colorSpace;
    int components, predictor;
    std::string extra;     // more of the image's dictionary
    int predictorInEps;    // 0: the data is not passed on
    bool damaged = false;  // 64 bytes in the middle of the data overwritten
  } rows[] = {{"RGB, PNG predictors", "/DeviceRGB", 3, 15, "", 15},
              {"gray, TIFF predictor", "/DeviceGray", 1, 2, "", 2},
              {"CMYK, no predictor", "/DeviceCMYK", 4, 1, "", 12},
              {"RGB, no predictor", "/DeviceRGB", 3, 1, "", 12},
              {"ICC-based RGB", "[/ICCBased 6 0 R]", 3, 12, "", 12},
              {"indexed", "[/Indexed /DeviceRGB 255 " + Palette() + "]", 1, 1, "", 0},
              {"RGB with an inverting Decode", "/DeviceRGB", 3, 1, "/Decode [1 0 1 0 1 0]", 0},
              {"RGB with a mask of colours", "/DeviceRGB", 3, 1, "/Mask [0 255 0 40 0 255]", 0},
              {"predictor with other columns", "/DeviceRGB", 3, 15, "", 0},
              {"damaged data", "/DeviceRGB", 3, 15, "", 0, true},
              {"damaged data, no predictor", "/DeviceRGB", 3, 1, "", 12, true}};
  for (const Row& row : rows) {
    // The row told apart by its name gets a predictor of 100 columns for an image 200 wide. The
    // data is filtered to match that, so it decodes to the right samples, but the predictor's rows
    // are not the image's rows.
    const int columns = std::string(row.name) == "predictor with other columns" ? 100 : width;
    const std::string parms = row.predictor == 1
                                  ? ""
                                  : " /DecodeParms << /Predictor " + std::to_string(row.predictor) +
                                        " /Colors " + std::to_string(row.components) +
                                        " /Columns " + std::to_string(columns) + " >>";
    std::string data = Deflated(
        Predicted(Samples(width, height, row.components), columns, row.components, row.predictor));
    // Overwritten after compression, from the middle on, so the stream starts well and breaks
    // inside. The data has to be at least 128 bytes long for this to stay within it.
    for (size_t i = 0; row.damaged && i < 64; ++i) data[data.size() / 2 + i] = '\x5a';
    const std::string image =
        StreamObject("/Type /XObject /Subtype /Image /Width " + std::to_string(width) +
                         " /Height " + std::to_string(height) + " /ColorSpace " + row.colorSpace +
                         " /BitsPerComponent 8 /Filter /FlateDecode" + parms + " " + row.extra,
                     data);
    // A profile the engine cannot read: the space is drawn as its alternate.
    const std::string icc = StreamObject("/N 3 /Alternate /DeviceRGB", "");
    // The order of the two extra objects matters: the image is reached as object 5 and the profile
    // as object 6, the number written in the ICC-based colour space above.
    const Bytes pdf = HandPdf("<< /XObject << /Im 5 0 R >> >>", "q 400 0 0 300 100 300 cm /Im Do Q",
                              {image, icc});
    const std::string file = folder_.Path(std::string(row.name) + ".pdf");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
    Open(file);
    PrintJob job(opened_.document, {{0, 0, PdfAllPages}});
    ASSERT_EQ(job.Run(), 0) << row.name;
    // Compared as plain text, so another spacing or key order in the written dictionary would
    // change the result. Columns is the image's width here, not the columns the source was given.
    const std::string passed = "<< /Predictor " + std::to_string(row.predictorInEps) + " /Colors " +
                               std::to_string(row.components) + " /BitsPerComponent 8 /Columns " +
                               std::to_string(width) + " >>";
    EXPECT_EQ(job.output.find(passed) != std::string::npos, row.predictorInEps != 0) << row.name;
    const std::string eps = file + ".eps";
    std::ofstream(eps, std::ios::binary) << job.output;
    const Raster picture = GhostscriptPicture(eps, file + ".ppm", 36);
    const Raster page = DrawWithPoppler(file, 0, 0.5, 306, 396);
    EXPECT_LE(MeanDifference(picture, page), 2.0) << row.name;
    // The image covers 400 x 300 points, which is 200 x 150 = 30000 pixels at this scale, and at
    // least 25001 of them must differ from white.
    EXPECT_GT(CountDifferent(picture, Raster(306, 396, {255, 255, 255}), 48), 25000)
        << row.name << ": the picture is not blank";
    CloseFile(opened_);
  }
}

TEST_F(PrintTest, SeveralPagesBecomeADocumentWithABoxForEachPage) {
  std::vector<HandPage> pages(3);
  pages[1].mediaBox = {0, 0, 300, 200};
  pages[2].mediaBox = {0, 0, 842, 595};
  const std::string file = folder_.Path("three.pdf");
  WriteHandPdf(file, pages);
  Open(file);
  // Page numbers count from 0 and ranges print in the order given, so the second and third pages
  // come before the first.
  PrintJob job(opened_.document, {{1, 2, PdfAllPages}, {0, 0, PdfAllPages}});
  ASSERT_EQ(job.Run(), 0);
  EXPECT_EQ(job.output.rfind("%!PS-", 0), 0u);
  EXPECT_EQ(FirstLine(job.output).find("EPSF"), std::string::npos);
  EXPECT_EQ(Lines(job.output, "%%Pages:"), std::vector<std::string>{"%%Pages: 3"});
  // The document's box encloses all the pages: the width 842 comes from the last page and the
  // height 792 from the first.
  EXPECT_EQ(Lines(job.output, "%%BoundingBox:"),
            std::vector<std::string>{"%%BoundingBox: 0 0 842 792"});
  EXPECT_EQ(
      Lines(job.output, "%%PageBoundingBox:"),
      (std::vector<std::string>{"%%PageBoundingBox: 0 0 300 200", "%%PageBoundingBox: 0 0 842 595",
                                "%%PageBoundingBox: 0 0 612 792"}));
}

TEST_F(PrintTest, BadRecordsAreRefusedBeforeAnythingIsWritten) {
  Open(fonts_);
  struct Row {
    const char* name;
    void (*spoil)(PrintJob*);
    int32_t error;
  } rows[] = {
      {"record size", [](PrintJob* j) { j->ps.size = 0; }, PdfErrBadParameter},
      {"no document", [](PrintJob* j) { j->ps.document = nullptr; }, PdfErrBadParameter},
      {"no print parameters", [](PrintJob* j) { j->ps.printParams = nullptr; }, PdfErrBadParameter},
      {"print record size", [](PrintJob* j) { j->print.size = 100; }, PdfErrBadParameter},
      {"no ranges", [](PrintJob* j) { j->print.rangeCount = 0; }, PdfErrBadParameter},
      {"no write procedure", [](PrintJob* j) { j->ps.write = nullptr; }, PdfErrBadParameter},
      {"other page set", [](PrintJob* j) { j->ranges[0].pageSet = -1; }, PdfErrBadParameter},
      {"last page beyond", [](PrintJob* j) { j->ranges[0].lastPage = 1; }, PdfErrPageRange},
      {"first after last",
       [](PrintJob* j) {
         j->ranges[0].firstPage = 1;
         j->ranges[0].lastPage = 0;
       },
       PdfErrPageRange},
      {"negative page", [](PrintJob* j) { j->ranges[0].firstPage = -3; }, PdfErrPageRange},
  };
  for (const Row& row : rows) {
    PrintJob job(opened_.document, {{0, 0, PdfAllPages}});
    // The context is made while the record is still good, so the refusal seen below comes from
    // PDDocPrintPages. Run would create it from the spoiled record.
    ASSERT_EQ(InFrame([&] { job.ps.fontContext = PDFontDownloadContextCreate(&job.ps); }), 0);
    row.spoil(&job);
    EXPECT_EQ(InFrame([&] { PDDocPrintPages(&job.ps); }), row.error) << row.name;
    EXPECT_TRUE(job.output.empty()) << row.name;
    // An empty log shows that no font was asked about either, so the checks come before the pages
    // are looked at.
    EXPECT_TRUE(g_log.filtered.empty()) << row.name;
    EXPECT_EQ(InFrame([&] { PDFontDownloadContextDestroy(job.ps.fontContext); }), 0);
  }
  EXPECT_EQ(InFrame([] { PDDocPrintPages(nullptr); }), PdfErrBadParameter);
}

TEST_F(PrintTest, FailuresOfTheClientsProceduresEndThePrint) {
  Open(fonts_);
  // wrote tells whether text reached the client before the failure. The two failing writes append
  // first and so leave some; the raise comes before the append. A cancelled print and one whose
  // document is closed while fonts are streamed end before the first write. The failing answer is
  // spelled -1 - 1 because -1 itself stands for a normal write.
  struct Row {
    const char* name;
    void (*arrange)(PrintLog*);
    int32_t error;
    bool wrote;
  } rows[] = {
      {"short write", [](PrintLog* log) { log->writeAnswer = 10; }, PdfErrOutputWrite, true},
      {"write fails", [](PrintLog* log) { log->writeAnswer = -1 - 1; }, PdfErrOutputWrite, true},
      {"write raises", [](PrintLog* log) { log->raiseInWrite = true; }, PdfErrorCode(1, 2), false},
      {"cancelled", [](PrintLog* log) { log->cancel = true; }, PdfErrCancelled, false},
      {"stream closes the document", [](PrintLog* log) { log->closeInStream = true; },
       PdfErrBadParameter, false},
  };
  for (const Row& row : rows) {
    // SetUp resets the log once for the whole test, so each row has to clear the settings of the
    // one before.
    g_log = PrintLog{};
    row.arrange(&g_log);
    PrintJob job(opened_.document, {{0, 0, PdfAllPages}});
    EXPECT_EQ(job.Run(), row.error) << row.name;
    EXPECT_EQ(!job.output.empty(), row.wrote) << row.name;
    // The document must outlive each failure, the attempt to close it from the stream procedure
    // included, since the next row prints it again.
    EXPECT_EQ(PlacedTestGetCounts().documents, 1) << row.name;
    EXPECT_EQ(PlacedTestGetCounts().frameDepth, 0) << row.name;
  }
}

TEST_F(PrintTest, FontCallsOutsideAPrintAreRefused) {
  Open(fonts_);
  int dummy = 0;
  // Not null, but no font the library handed out, so the calls must refuse it by more than a null
  // check.
  PdfFont font = reinterpret_cast<PdfFont>(&dummy);
  EXPECT_EQ(InFrame([&] { PDFontGetSubtype(font); }), PdfErrBadParameter);
  EXPECT_EQ(InFrame([&] { PDFontStreamPS(font, nullptr, nullptr); }), PdfErrBadParameter);
  EXPECT_EQ(InFrame([] { PDFontDownloadContextCreate(nullptr); }), PdfErrBadParameter);
  // Destroying a null context is no error, and PrintJob::Run relies on that when the creation
  // raised.
  EXPECT_EQ(InFrame([] { PDFontDownloadContextDestroy(nullptr); }), 0);
}

}  // namespace
