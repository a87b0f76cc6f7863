// SPDX-License-Identifier: GPL-2.0-or-later
// Crop boxes, default matrices and transformed page boxes of pages made by
// hand and by qpdf, checked against where poppler draws a known square.
#include "library_test.h"
#include "pdf_fixtures.h"
#include "raster.h"

namespace {

// Converts to 16.16 fixed point by truncation. The halves used here are exact: 612.5 * 65536 =
// 40140800.
constexpr PdfFixed F(double value) { return static_cast<PdfFixed>(value * 65536); }

// A red square of side 100 at user space (100, 592), near the top-left
// corner of a letter page.
const std::string kSquare = FillRect(100, 592, 100, 100, 1, 0, 0);
// The order is left, top, right, bottom. User space has y growing upwards, so top is the larger
// number: 592 + 100 = 692.
const PdfFixedRect kSquareBox{F(100), F(692), F(200), F(592)};

// Filled by ReadGeometry, with all values in fixed point. When a call raises, the fields after it
// keep what the caller put there, so callers start from a zeroed record.
struct Geometry {
  PdfFixedRect crop;
  PdfFixedMatrix matrix, flipped;
  PdfFixedRect box;  // the crop box through the matrix
};

class GeometryTest : public LibraryTest {
 protected:
  // Takes the page by value, so the content set here does not reach the caller's page. Each file
  // made this way shows the same square, which lets one kSquareBox serve for all.
  std::string Hand(const std::string& name, HandPage page) {
    page.content = kSquare;
    const std::string file = folder_.Path(name);
    WriteHandPdf(file, {page});
    return file;
  }

  // The unturned source is written anew on each call under one name, while the result carries the
  // degrees in its name, so the turned files can exist side by side.
  std::string Rotated(int degrees) {
    const std::string plain = Hand("plain.pdf", HandPage{});
    const std::string file = folder_.Path("turned" + std::to_string(degrees) + ".pdf");
    QpdfRotate(plain, file, degrees);
    return file;
  }

  TempFolder folder_;
};

int32_t ReadGeometry(const std::string& file, Geometry* g) {
  Opened opened = OpenFile(file);
  if (opened.error) return opened.error;
  PdfPage page = nullptr;
  // One frame spans all the calls, so the first raise skips the rest and its code becomes the
  // answer. The page may be held by then, which is why the release sits in a frame of its own
  // after it.
  const int32_t error = InFrame([&] {
    page = PDDocAcquirePage(opened.document, 0);
    PDPageGetCropBox(page, &g->crop);
    PDPageGetDefaultMatrix(page, &g->matrix);
    PDPageGetFlippedMatrix(page, &g->flipped);
    FixedMatrixTransformRect(&g->box, &g->matrix, &g->crop);
  });
  EXPECT_EQ(InFrame([&] { PDPageRelease(page); }), 0);
  CloseFile(opened);
  return error;
}

void ExpectRect(const PdfFixedRect& got, const PdfFixedRect& want, const std::string& what) {
  EXPECT_EQ(got.left, want.left) << what;
  EXPECT_EQ(got.top, want.top) << what;
  EXPECT_EQ(got.right, want.right) << what;
  EXPECT_EQ(got.bottom, want.bottom) << what;
}

void ExpectMatrix(const PdfFixedMatrix& got, const PdfFixedMatrix& want, const std::string& what) {
  EXPECT_EQ(got.a, want.a) << what;
  EXPECT_EQ(got.b, want.b) << what;
  EXPECT_EQ(got.c, want.c) << what;
  EXPECT_EQ(got.d, want.d) << what;
  EXPECT_EQ(got.h, want.h) << what;
  EXPECT_EQ(got.v, want.v) << what;
}

// The crop box is 612.5 by 792, a letter page and half a unit, and starts at (10, 20) inside a
// larger media box. An ignored origin, a lost fraction or the use of the media box would each
// change the expected numbers.
HandPage Cropped(int rotate) {
  HandPage page;
  page.mediaBox = {0, 0, 700, 900};
  page.hasCropBox = true;
  page.cropBox = {10, 20, 622.5, 812};
  page.rotate = rotate;
  return page;
}

TEST_F(GeometryTest, BoxesAndMatricesOfPages) {
  const PdfFixedRect letter{0, F(792), F(612), 0};
  const PdfFixedRect lying{0, F(612), F(792), 0};
  const PdfFixedRect cropped{F(10), F(812), F(622.5), F(20)};
  // A point maps to (a*x + c*y + h, b*x + d*y + v). For the crop box turned 90 that is (y - 20, x
  // - 10): the corner (10, 20) goes to (0, 0) and (622.5, 812) to (792, 612.5), so the sides swap.
  struct Row {
    std::string name, file;
    PdfFixedRect crop;
    PdfFixedMatrix matrix;
    PdfFixedRect box;
  } rows[] = {
      {"letter", Hand("letter.pdf", HandPage{}), letter, {F(1), 0, 0, F(-1), 0, F(792)}, letter},
      {"turned 90", Rotated(90), letter, {0, F(1), F(1), 0, 0, 0}, lying},
      {"turned 180", Rotated(180), letter, {F(-1), 0, 0, F(1), F(612), 0}, letter},
      {"turned 270", Rotated(270), letter, {0, F(-1), F(-1), 0, F(792), F(612)}, lying},
      {"crop box 612.5 wide",
       Hand("crop.pdf", Cropped(0)),
       cropped,
       {F(1), 0, 0, F(-1), F(-10), F(812)},
       {0, F(792), F(612.5), 0}},
      {"cropped and turned 90",
       Hand("crop90.pdf", Cropped(90)),
       cropped,
       {0, F(1), F(1), 0, F(-20), F(-10)},
       {0, F(612.5), F(792), 0}},
      {"cropped and turned -90",
       Hand("crop-90.pdf", Cropped(-90)),
       cropped,
       {0, F(-1), F(-1), 0, F(812), F(622.5)},
       {0, F(612.5), F(792), 0}},
  };
  for (const Row& row : rows) {
    Geometry g{};
    ASSERT_EQ(ReadGeometry(row.file, &g), 0) << row.name;
    ExpectRect(g.crop, row.crop, row.name + ": crop box");
    ExpectMatrix(g.matrix, row.matrix, row.name + ": default matrix");
    // The flipped matrix is expected to equal the default one in all rows, turned and cropped
    // pages included.
    ExpectMatrix(g.flipped, row.matrix, row.name + ": flipped matrix");
    ExpectRect(g.box, row.box, row.name + ": page box");
  }
  EXPECT_EQ(F(612.5), 40140800);
}

// The square's user-space box, taken through the library's matrix, is where
// poppler itself draws the square on the page as shown.
TEST_F(GeometryTest, MatrixPutsUserSpaceWherePopplerDrawsIt) {
  const std::string files[] = {Hand("letter.pdf", HandPage{}),
                               Rotated(90),
                               Rotated(180),
                               Rotated(270),
                               Hand("crop.pdf", Cropped(0)),
                               Hand("crop90.pdf", Cropped(90)),
                               Hand("crop270.pdf", Cropped(270))};
  for (const std::string& file : files) {
    Geometry g{};
    ASSERT_EQ(ReadGeometry(file, &g), 0) << file;
    PdfFixedRect square{};
    ASSERT_EQ(InFrame([&] { FixedMatrixTransformRect(&square, &g.matrix, &kSquareBox); }), 0);
    // At scale 1.0 one unit is one pixel, and the shift drops the fraction of the fixed value.
    const int left = square.left >> 16, right = square.right >> 16;
    // The matrix turns y downwards, but the rectangle still keeps its larger y in top, so the two
    // change places here. On the letter page 692 becomes 792 - 692 = 100, the upper edge in the
    // picture, and 592 becomes 200.
    const int top = square.bottom >> 16, bottom = square.top >> 16;
    const Raster shown = DrawWithPoppler(file, 0, 1.0, g.box.right >> 16, g.box.top >> 16);
    const Rgb red{255, 0, 0}, white{255, 255, 255};
    EXPECT_EQ(shown.At((left + right) / 2, (top + bottom) / 2), red) << file;
    // The probes leave two pixels free on both sides of an edge: for a left edge at 100 they read
    // 102 and 97. This matters for the cropped page turned 270, where the square lies between y =
    // 422.5 and 522.5 and its border pixels are partly covered.
    EXPECT_EQ(shown.At(left + 2, top + 2), red) << file;
    EXPECT_EQ(shown.At(right - 3, bottom - 3), red) << file;
    EXPECT_EQ(shown.At(left - 3, top + 50), white) << file;
    EXPECT_EQ(shown.At(right + 2, top + 50), white) << file;
    EXPECT_EQ(shown.At(left + 50, top - 3), white) << file;
    EXPECT_EQ(shown.At(left + 50, bottom + 2), white) << file;
  }
}

// 16.16 values in 32 bits end just below 32768, so a width of 40000 cannot be given as a crop box.
// Opening the file and acquiring the page still succeed.
TEST_F(GeometryTest, PageBeyondTheFixedRangeRaisesGeometry) {
  HandPage huge;
  huge.mediaBox = {0, 0, 40000, 1000};
  Opened opened = OpenFile(Hand("huge.pdf", huge));
  ASSERT_EQ(opened.error, 0);
  PdfPage page = nullptr;
  ASSERT_EQ(InFrame([&] { page = PDDocAcquirePage(opened.document, 0); }), 0);
  PdfFixedRect crop{};
  PdfFixedMatrix matrix{};
  EXPECT_EQ(InFrame([&] { PDPageGetCropBox(page, &crop); }), PdfErrGeometry);
  // On an unturned page the matrix needs the left and top edges, here 0 and 1000, and not the
  // width, so it does not raise.
  EXPECT_EQ(InFrame([&] { PDPageGetDefaultMatrix(page, &matrix); }), 0);
  EXPECT_EQ(InFrame([&] { PDPageRelease(page); }), 0);
  CloseFile(opened);
}

}  // namespace
