// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing pages through raster devices and ports, and through a port on a
// device context of the platform's GDI.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <string>

#include "deep_pdf.h"
#include "pdf_fixtures.h"
#include "placedpdf/testing.h"
#include "raster.h"
#include "square_page_fixture.h"
#include "wingdi.h"

namespace {

// Draws pages through the library into rasters in memory and into a device context, then compares
// single pixels with expected colours or whole rasters with poppler's direct rendering. Acquire
// opens a file and sets page_ and matrix_; a test scales or moves the matrix and draws, either
// with DrawThroughLibrary or with its own device and port calls inside InFrame. The port has to
// exist before the matrix is applied, and it is deleted after the drawing. At full size the red
// square covers pixels 100 to 199 both ways, and the other probe positions follow from that.
const Rgb kRed{255, 0, 0};
const Rgb kWhite{255, 255, 255};
const Rgb kGrey{128, 128, 128};

using DrawTest = SquarePageTest;

TEST_F(DrawTest, DeviceRecordMustDescribeAnRgbRaster) {
  Raster raster(10, 10, kWhite);
  // Each row spoils a fresh copy of this record, so a refusal comes from that row's change alone.
  // The raster is 10 pixels wide with 3 bytes each, hence the limit between 29 and 30 bytes a row.
  const PdfRasterDeviceRecord good = RecordFor(&raster);
  struct Row {
    const char* name;
    void (*spoil)(PdfRasterDeviceRecord*);
    bool made;
  } rows[] = {
      {"as it is", [](PdfRasterDeviceRecord*) {}, true},
      {"no width", [](PdfRasterDeviceRecord* r) { r->width = 0; }, false},
      {"negative height", [](PdfRasterDeviceRecord* r) { r->height = -1; }, false},
      {"no pixels", [](PdfRasterDeviceRecord* r) { r->pixels = nullptr; }, false},
      {"32 bits", [](PdfRasterDeviceRecord* r) { r->bitsPerPixel = 32; }, false},
      {"other colour model", [](PdfRasterDeviceRecord* r) { r->colorModel = 2; }, false},
      {"rows too short", [](PdfRasterDeviceRecord* r) { r->rowBytes = 29; }, false},
      {"rows of exactly 3 x width", [](PdfRasterDeviceRecord* r) { r->rowBytes = 30; }, true},
      {"larger than the address space",
       [](PdfRasterDeviceRecord* r) {
         r->width = r->height = 32767;
         // The row itself is long enough, as 32767 x 3 is 98301. It is the product that is too
         // large: 98304 x 32767 is about 3.2 billion bytes, beyond a signed 32-bit size.
         r->rowBytes = 98304;
       },
       false},
  };
  for (const Row& row : rows) {
    PdfRasterDeviceRecord record = good;
    row.spoil(&record);
    PdfRasterDevice device = AGMNewRasterDev(nullptr, &record, nullptr);
    EXPECT_EQ(device != nullptr, row.made) << row.name;
    // Refused rows pass null here, which must be accepted without an error.
    EXPECT_EQ(InFrame([&] { AGMDeleteRasterDev(device); }), 0);
  }
  EXPECT_EQ(AGMNewRasterDev(nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(AGMNewRasterPort(nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(DrawTest, RedSquareLandsInPlaceAtEachResolution) {
  Acquire(square_);
  struct Row {
    // The scale in 16.16 fixed point: 87381 / 65536 is 96/72 and 109227 / 65536 is 120/72, both
    // rounded.
    PdfFixed factor;
    double scale;
  } rows[] = {{65536, 1.0}, {87381, 96 / 72.0}, {109227, 120 / 72.0}};
  for (const Row& row : rows) {
    Raster raster(static_cast<int>(612 * row.scale), static_cast<int>(792 * row.scale), kWhite);
    ASSERT_EQ(DrawThroughLibrary(page_, Scaled(matrix_, row.factor), &raster), 0);
    // The probes keep a few pixels away from the edges, where rounding and smoothing may mix
    // colours. At 96/72 the square runs from 133.3 to 266.7, so near is 135 and far 263, and the
    // white probes lie at 130 and 268.
    const int near = static_cast<int>(100 * row.scale) + 2;
    const int far = static_cast<int>(200 * row.scale) - 3;
    const int middle = static_cast<int>(150 * row.scale);
    for (const int x : {near, middle, far}) {
      for (const int y : {near, middle, far}) {
        EXPECT_EQ(raster.At(x, y), kRed) << row.scale << " at " << x << "," << y;
      }
    }
    EXPECT_EQ(raster.At(near - 5, middle), kWhite) << row.scale;
    EXPECT_EQ(raster.At(far + 5, middle), kWhite) << row.scale;
    EXPECT_EQ(raster.At(middle, near - 5), kWhite) << row.scale;
    EXPECT_EQ(raster.At(middle, far + 5), kWhite) << row.scale;
    EXPECT_EQ(raster.At(raster.Width() - 1, raster.Height() - 1), kWhite) << row.scale;
  }
}

TEST_F(DrawTest, RenderedPageEqualsPopplersOwnRender) {
  const std::string text = folder_.Path("text.pdf");
  CairoPage page;
  page.squareSide = 80;
  page.texts = {{"DejaVu Sans", 28, 72, 300, "Placed pages, drawn twice"},
                {"DejaVu Serif", 18, 72, 400, "\xce\xa9 \xce\xbc\xce\xad\xce\xb3\xce\xb1"}};
  WriteCairoPdf(text, {page});
  const std::string turned = folder_.Path("turned.pdf");
  // A turned page shows whether the page's rotation reaches the drawing through matrix_.
  QpdfRotate(text, turned, 90);
  struct Row {
    std::string file;
    PdfFixed factor;
  } rows[] = {{text, 65536}, {text, 87381}, {turned, 65536}, {turned, 32768}};
  for (const Row& row : rows) {
    Acquire(row.file);
    PdfFixedRect crop{}, box{};
    ASSERT_EQ(InFrame([&] {
                PDPageGetCropBox(page_, &crop);
                // The size is taken from the crop box after the matrix, not before, so a page
                // turned by 90 degrees gets a raster with its sides swapped.
                FixedMatrixTransformRect(&box, &matrix_, &crop);
              }),
              0);
    const double scale = row.factor / 65536.0;
    const int width = static_cast<int>((box.right >> 16) * scale);
    const int height = static_cast<int>((box.top >> 16) * scale);
    Raster drawn(width, height, kWhite);
    ASSERT_EQ(DrawThroughLibrary(page_, Scaled(matrix_, row.factor), &drawn), 0);
    const Raster direct = DrawWithPoppler(row.file, 0, scale, width, height);
    // Not one pixel may count as different; a mere likeness to poppler's picture is not enough.
    EXPECT_EQ(CountDifferent(drawn, direct, 0), 0) << row.file << " at " << scale;
    EXPECT_EQ(InFrame([&] { PDPageRelease(page_); }), 0);
    // The handle has just been released and would be refused if used again; the next pass acquires
    // a new page.
    page_ = nullptr;
    CloseFile(opened_);
  }
}

// An image drawn at half its size or less is scaled down by the engine's box
// filter before cairo draws it, a JPEG decoded at a reduced size first,
// where cairo alone scaled it before: the page stays within a small
// tolerance of poppler and cairo drawing it that way (on average within
// half a level of 255; a Flate image nowhere more than 12 off, a JPEG, whose
// grain the reduced decoding smooths otherwise, in under 2 % of the image's
// pixels more than 16 off and nowhere more than 64), and an image drawn
// nearer its size is drawn exactly as they draw it.
TEST_F(DrawTest, ImagesDrawnSmallStayCloseToCairosOwnScaling) {
  struct Row {
    const char* name;
    bool jpeg;
    PdfFixed factor;  // 1200 pixels drawn 300 points wide, times this
    int limit;        // no channel further off than this
    double share;     // of the image's pixels, those more than 16 off
  } rows[] = {{"Flate, a quarter of its size", false, 65536, 12, 0},
              {"Flate, an eighth", false, 32768, 12, 0},
              {"JPEG, a quarter, decoded at a quarter", true, 65536, 64, 0.02},
              {"JPEG, an eighth, decoded at an eighth", true, 32768, 64, 0.02},
              {"JPEG, two thirds, drawn by cairo", true, 4 * 65536 * 2 / 3, 0, 0}};
  for (const Row& row : rows) {
    CairoPage page;
    page.photoSide = 1200;
    page.photoJpeg = row.jpeg;
    const std::string file = folder_.Path(std::string(row.name) + ".pdf");
    WriteCairoPdf(file, {page});
    Acquire(file);
    const double scale = row.factor / 65536.0;
    const int width = static_cast<int>(612 * scale), height = static_cast<int>(792 * scale);
    Raster drawn(width, height, kWhite);
    ASSERT_EQ(DrawThroughLibrary(page_, Scaled(matrix_, row.factor), &drawn), 0) << row.name;
    const Raster direct = DrawWithPoppler(file, 0, scale, width, height);
    const double imagePixels = 300 * scale * 300 * scale;
    EXPECT_EQ(CountDifferent(drawn, direct, row.limit), 0) << row.name;
    EXPECT_LE(CountDifferent(drawn, direct, 16), row.share * imagePixels) << row.name;
    EXPECT_LE(MeanDifference(drawn, direct), 0.5) << row.name;
    EXPECT_GT(CountDifferent(drawn, Raster(width, height, kWhite), 48), width * height / 10)
        << row.name << ": the image is drawn";
    EXPECT_EQ(InFrame([&] { PDPageRelease(page_); }), 0);
    page_ = nullptr;
    CloseFile(opened_);
  }
}

// Damaged compressed image data is drawn as poppler's own decoder reads it:
// everything before the damage, and what that decoder makes of the rest.
TEST_F(DrawTest, DamagedFlateImagesDrawAsPopplersDecoderReadsThem) {
  CairoPage page;
  page.photoSide = 400;
  const std::string intact = folder_.Path("photo.pdf");
  WriteCairoPdf(intact, {page});
  std::ifstream in(intact, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // Finds the image's dictionary first, so that the stream found next is the image's and not the
  // page content's. The 7 is the length of "stream" and its newline.
  const size_t image = bytes.find("/Subtype /Image");
  ASSERT_NE(image, std::string::npos);
  const size_t start = bytes.find("stream\n", image) + 7;
  const size_t length = bytes.find("endstream", start) - start;
  struct Row {
    const char* name;
    size_t at, count;
    char byte;
  } rows[] = {{"intact", 0, 0, 0},
              {"one byte changed", length / 3, 1, '\x5a'},
              {"zeros over the middle", length / 2, 64, 0},
              {"the second half noise", length / 2, length / 2 - 8, '\xa7'}};
  for (const Row& row : rows) {
    std::string damaged = bytes;
    for (size_t i = 0; i < row.count; ++i) {
      // Overwrites bytes without changing the file's length, so offsets and the stream's stated
      // length stay true and only the compressed data suffers. The values step by 37 and wrap at
      // 256: from A7, which is 167, follow 204, 241 and 22. The intact row has a count of 0 and
      // writes nothing.
      damaged[start + row.at + i] = static_cast<char>(row.byte + i * 37);
    }
    const std::string file = folder_.Path(std::string(row.name) + ".pdf");
    std::ofstream(file, std::ios::binary) << damaged;
    Acquire(file);
    Raster drawn(612, 792, kWhite);
    ASSERT_EQ(DrawThroughLibrary(page_, matrix_, &drawn), 0) << row.name;
    EXPECT_EQ(CountDifferent(drawn, DrawWithPoppler(file, 0, 1, 612, 792), 0), 0) << row.name;
    EXPECT_EQ(InFrame([&] { PDPageRelease(page_); }), 0);
    page_ = nullptr;
    CloseFile(opened_);
  }
}

// A raster larger than a band is drawn band by band, each with the page
// shifted up by the rows above it: the pixels are those of one surface.
TEST_F(DrawTest, BandsDrawThePixelsOfOneSurface) {
  CairoPage page;
  page.squareSide = 80;
  page.photoSide = 300;
  page.texts = {{"DejaVu Serif", 22, 72, 450, "Drawn in bands of rows"}};
  const std::string file = folder_.Path("bands.pdf");
  WriteCairoPdf(file, {page});
  const std::string turned = folder_.Path("bands_turned.pdf");
  QpdfRotate(file, turned, 90);
  for (const std::string& input : {file, turned}) {
    Acquire(input);
    const int side = 700;
    Raster whole(side, side, kGrey);
    const int32_t before = PlacedTestBandSurfaces();
    ASSERT_EQ(DrawThroughLibrary(page_, matrix_, &whole), 0);
    EXPECT_EQ(PlacedTestBandSurfaces(), before + 1);
    for (const int rows : {1, 7, 64, side - 1}) {
      SCOPED_TRACE(input + ", bands of " + std::to_string(rows) + " rows");
      PlacedTestSetBandBytes(int64_t{4} * side * rows);
      Raster banded(side, side, kGrey);
      const int32_t start = PlacedTestBandSurfaces();
      ASSERT_EQ(DrawThroughLibrary(page_, matrix_, &banded), 0);
      PlacedTestSetBandBytes(0);
      EXPECT_EQ(PlacedTestBandSurfaces() - start, (side + rows - 1) / rows);
      EXPECT_EQ(CountDifferent(banded, whole, 0), 0);
    }
    EXPECT_EQ(InFrame([&] { PDPageRelease(page_); }), 0);
    page_ = nullptr;
    CloseFile(opened_);
  }
}

TEST_F(DrawTest, PageIsDrawnOverWhatTheRasterHolds) {
  Acquire(square_);
  Raster raster(400, 300, kGrey);
  // The page moved 20 pixels right and 30 up, drawn at half size.
  PdfFixedMatrix matrix = Scaled(matrix_, 32768);
  matrix.h += 20 << 16;
  // Rows count downwards, so a smaller v moves the page up.
  matrix.v -= 30 << 16;
  ASSERT_EQ(DrawThroughLibrary(page_, matrix, &raster), 0);
  // At half size the square covers 50 to 99 both ways; the shift takes it to 70 to 119 across and
  // 20 to 69 down. This probe is (95, 45), and the next one, (72, 22), lies just inside the
  // corner.
  EXPECT_EQ(raster.At(20 + 75, -30 + 75), kRed);
  EXPECT_EQ(raster.At(20 + 52, -30 + 52), kRed);
  EXPECT_EQ(raster.At(20 + 40, -30 + 75), kGrey);  // on the page, beside the square
  EXPECT_EQ(raster.At(10, 10), kGrey);             // left of the page
  EXPECT_EQ(raster.At(399, 299), kGrey);
}

// Rows of one colour and rows of many, in a width that is no multiple of
// four, come back as they were wherever the page draws nothing.
TEST_F(DrawTest, EveryRowIsKeptWhereThePageDrawsNothing) {
  Acquire(square_);
  Raster raster(203, 150, kGrey);
  for (int y = 0; y < raster.Height(); ++y) {
    // Every third row stays plain grey; the others change from pixel to pixel, so a row shifted or
    // swapped with another would show.
    if (y % 3 == 0) continue;
    for (int x = 0; x < raster.Width(); ++x) {
      uint8_t* pixel = raster.Bytes() + y * raster.RowBytes() + 3 * x;
      pixel[0] = static_cast<uint8_t>(x);
      pixel[1] = static_cast<uint8_t>(y);
      pixel[2] = static_cast<uint8_t>(x + y);
    }
  }
  // A copy taken before the drawing, to compare with afterwards.
  const Raster before = raster;
  // At a quarter of its size the square covers pixels 25 to 49 both ways.
  ASSERT_EQ(DrawThroughLibrary(page_, Scaled(matrix_, 16384), &raster), 0);
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      // Leaves out one pixel around the square on each side, where its edge may be blended.
      const bool nearSquare = x >= 24 && x <= 50 && y >= 24 && y <= 50;
      if (nearSquare) continue;
      ASSERT_EQ(raster.At(x, y), before.At(x, y)) << x << ", " << y;
    }
  }
  EXPECT_EQ(raster.At(37, 37), kRed);
}

TEST_F(DrawTest, DeviceOriginShiftsTheRaster) {
  Acquire(square_);
  Raster raster(100, 100, kWhite);
  PdfRasterDeviceRecord record = RecordFor(&raster);
  // The raster's first pixel now stands for (100, 100) of the device, so this 100 x 100 raster
  // holds exactly the square, and both its corners are red.
  record.x = 100;
  record.y = 100;
  PdfRasterDevice device = nullptr;
  PdfPort port = nullptr;
  ASSERT_EQ(InFrame([&] {
              device = AGMNewRasterDev(nullptr, &record, nullptr);
              port = AGMNewRasterPort(nullptr, nullptr, nullptr, device);
              AGMConcat(port, &matrix_, nullptr);
              PDPageDrawContents(page_, port, nullptr, 6, nullptr, nullptr, nullptr, nullptr);
              AGMDeletePort(port);
              AGMDeleteRasterDev(device);
            }),
            0);
  EXPECT_EQ(raster.At(0, 0), kRed);
  EXPECT_EQ(raster.At(99, 99), kRed);
}

int g_allocated = 0;
int g_freed = 0;
// Pairs with CountingFree: the two counters tell when the library gives its blocks back, not just
// whether it does.
void* PLACEDPDF_PROC CountingAllocate(size_t size) {
  ++g_allocated;
  return malloc(size);
}
void PLACEDPDF_PROC CountingFree(void* block) {
  ++g_freed;
  free(block);
}

TEST_F(DrawTest, DeviceOutlivesItsHandleWhilePortsDraw) {
  Acquire(square_);
  Raster raster(612, 792, kWhite);
  const PdfRasterDeviceRecord record = RecordFor(&raster);
  const PdfMemoryProcs memory{CountingAllocate, CountingFree};
  // Other tests could have left counts behind, and the checks below need exact numbers.
  g_allocated = g_freed = 0;
  PdfRasterDevice device = AGMNewRasterDev(&memory, &record, nullptr);
  PdfPort port = AGMNewRasterPort(&memory, nullptr, nullptr, device);
  ASSERT_NE(port, nullptr);
  // One device and one port together take two blocks from the given allocator.
  EXPECT_EQ(g_allocated, 2);
  ASSERT_EQ(InFrame([&] { AGMDeleteRasterDev(device); }), 0);
  EXPECT_EQ(PlacedTestGetCounts().devices, 0);
  // The handle is gone from the count, but the port still draws through the device, so its memory
  // must stay.
  EXPECT_EQ(g_freed, 0);
  ASSERT_EQ(InFrame([&] {
              AGMConcat(port, &matrix_, nullptr);
              PDPageDrawContents(page_, port, nullptr, 6, nullptr, nullptr, nullptr, nullptr);
              AGMDeletePort(port);
            }),
            0);
  EXPECT_EQ(raster.At(150, 150), kRed);
  // Deleting the last port releases the device's block along with the port's own.
  EXPECT_EQ(g_freed, 2);
  // The handle was given up by the first delete, even though the device lived on.
  EXPECT_EQ(InFrame([&] { AGMDeleteRasterDev(device); }), PdfErrBadParameter);
}

TEST_F(DrawTest, CallsOnUnknownPortsAreRefused) {
  Acquire(square_);
  int dummy = 0;
  // A non-null pointer the library did not make. It points at a single int, so it has to be
  // refused without being read as a port.
  PdfPort bogus = reinterpret_cast<PdfPort>(&dummy);
  EXPECT_EQ(InFrame([&] { AGMConcat(bogus, &matrix_, nullptr); }), PdfErrBadParameter);
  EXPECT_EQ(InFrame([&] {
              PDPageDrawContents(page_, bogus, nullptr, 6, nullptr, nullptr, nullptr, nullptr);
            }),
            PdfErrBadParameter);
  EXPECT_EQ(InFrame([&] { AGMDeletePort(bogus); }), PdfErrBadParameter);
}

TEST_F(DrawTest, BitmapPortDrawsIntoTheDeviceContext) {
  Acquire(square_);
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 306, 396);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  ASSERT_TRUE(PatBlt(dc, 0, 0, 306, 396, WHITENESS));
  PdfPort port = AGMNewBitmapPort(dc, nullptr, nullptr);
  ASSERT_NE(port, nullptr);
  // Half size fits the page of 612 x 792 into the 306 x 396 bitmap and puts the square at 50 to
  // 99.
  const PdfFixedMatrix half = Scaled(matrix_, 32768);
  EXPECT_EQ(InFrame([&] {
              AGMConcat(port, &half, nullptr);
              PDPageDrawContents(page_, port, nullptr, 6, nullptr, nullptr, nullptr, nullptr);
              AGMDeletePort(port);
            }),
            0);
  EXPECT_EQ(GetPixel(dc, 75, 75), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 52, 98), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 45, 75), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 200, 300), RGB(255, 255, 255));
  // A bitmap cannot be deleted while it is selected into a context, so the former one goes back
  // first.
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
  EXPECT_EQ(AGMNewBitmapPort(nullptr, nullptr, nullptr), nullptr);
}

// Opens file, acquires its first page and draws it at 72 dots per inch;
// answers 0 or the error of the first step that failed.
int32_t DrawFile(const std::string& file) {
  Opened opened = OpenFile(file);
  int32_t error = opened.error;
  PdfPage page = nullptr;
  PdfFixedMatrix matrix{};
  if (!error) {
    error = InFrame([&] {
      page = PDDocAcquirePage(opened.document, 0);
      PDPageGetDefaultMatrix(page, &matrix);
    });
  }
  if (!error) {
    Raster raster(612, 792, kWhite);
    error = DrawThroughLibrary(page, matrix, &raster);
  }
  EXPECT_EQ(InFrame([&] { PDPageRelease(page); }), 0);
  CloseFile(opened);
  return error;
}

// A file that nests one level deeper than a bound of the library or its
// engine fails as too complex, however deep; at the bound it draws.
TEST_F(DrawTest, NestingBeyondABoundIsTooComplex) {
  struct Row {
    const char* name;
    Bytes (*make)(int);
    int deepest;
  } rows[] = {
      {"stitching functions", PdfStitchingChain, 32},
      {"forms", PdfFormChain, 100},
      {"transparency groups", PdfGroupChain, 24},
      {"pattern cells", PdfPatternChain, 8},
      {"Type 3 glyphs", PdfType3Chain, 8},
      {"clipping paths", PdfClipChain, 4096},
      {"character maps", PdfCharacterMapChain, 8},
      {"object streams", PdfOfChainedObjectStreams, 31},
      {"filters", PdfFilterChain, 16},
  };
  for (const Row& row : rows) {
    for (const int depth : {row.deepest, row.deepest + 1, 10000}) {
      const std::string file = folder_.Path("deep.pdf");
      const Bytes bytes = row.make(depth);
      std::ofstream(file, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
      EXPECT_EQ(DrawFile(file), depth == row.deepest ? 0 : PdfErrTooComplex)
          << row.name << " " << depth << " deep";
    }
  }
}

// A page drawn on a device context at less than half its size is a
// thumbnail, whose curves are flattened more coarsely than the raster's; at
// half its size or more the two draw the same pixels.
TEST_F(DrawTest, ThumbnailsOnDeviceContextsFlattenCurvesCoarsely) {
  HandPage page;
  page.content = "0 0.4 0.8 RG 6 w 1 J 60 60 m 100 780 500 -200 560 730 c S";
  const std::string curves = folder_.Path("curves.pdf");
  WriteHandPdf(curves, {page});
  Acquire(curves);
  for (const PdfFixed factor : {PdfFixed{8192}, PdfFixed{32768}}) {
    const int width = int(int64_t{612} * factor >> 16), height = int(int64_t{792} * factor >> 16);
    Raster raster(width, height, kWhite);
    ASSERT_EQ(DrawThroughLibrary(page_, Scaled(matrix_, factor), &raster), 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    ASSERT_TRUE(PatBlt(dc, 0, 0, width, height, WHITENESS));
    PdfPort port = AGMNewBitmapPort(dc, nullptr, nullptr);
    const PdfFixedMatrix scaled = Scaled(matrix_, factor);
    EXPECT_EQ(InFrame([&] {
                AGMConcat(port, &scaled, nullptr);
                PDPageDrawContents(page_, port, nullptr, 6, nullptr, nullptr, nullptr, nullptr);
                AGMDeletePort(port);
              }),
              0);
    int different = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const COLORREF pixel = GetPixel(dc, x, y);
        const Rgb drawn{GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
        different += !(drawn == raster.At(x, y));
      }
    if (factor < 32768)
      EXPECT_GT(different, 0) << "a quarter of the size";
    else
      EXPECT_EQ(different, 0) << "half the size";
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
}

}  // namespace
