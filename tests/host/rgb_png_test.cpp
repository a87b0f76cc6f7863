// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bytes.h"
#include "host/rgb_image.h"
#include "png_header.h"
#include "test_files.h"

namespace {

// Checks how delivered rows become RGB pixels and PNG files at 1, 8, 24 and 32 bits per pixel.
// Each case in the table takes two routes, rows to RGB to PNG and rows straight to PNG, and both
// must decode to the same expected pixels. Palettes hold three bytes per entry, red first, and an
// empty one means that the row values are grey or direct colour. Separate tests cover gaps between
// rows, resolution, very large images and refused input.
struct DepthCase {
  const char* name;
  int32_t depth;
  Bytes palette;
  int32_t width;
  std::vector<Bytes> rows;  // numbered 0, 1, ...
  Bytes rgb;                // expected pixels, top row first
  int pngBitDepth;          // of the PNG written from the rows
  int pngColourType;        // 0 grey, 2 RGB, 3 palette
};

// Bits are read from the top of each byte: 0xA0 is 1010 0000, so three pixels are white, black,
// white. In 0x7F only the leading 0 and 1 belong to the two-pixel row. Index 3 lies past a palette
// of three entries and shows as black. For the last CMYK pixel, 0, 128, 255, 51, black leaves 255
// - 51 = 204; red is 204, green is 127 * 204 / 255 = 101.6, rounded to 102, and blue is 0.
const DepthCase kDepths[] = {
    {"OneBitBlackAndWhite",
     1,
     {},
     3,
     {{0xA0}, {0x40}},
     {255, 255, 255, 0, 0, 0, 255, 255, 255,  //
      0, 0, 0, 255, 255, 255, 0, 0, 0},
     1,
     0},
    {"OneBitThroughThePalette",
     1,
     {10, 20, 30, 200, 150, 100},
     2,
     {{0x80}, {0x7F}},
     {200, 150, 100, 10, 20, 30,  //
      10, 20, 30, 200, 150, 100},
     1,
     3},
    {"EightBitGreyWithoutPalette",
     8,
     {},
     2,
     {{0, 255}, {128, 7}},
     {0, 0, 0, 255, 255, 255,  //
      128, 128, 128, 7, 7, 7},
     8,
     0},
    {"EightBitThroughThePalette",
     8,
     {1, 2, 3, 4, 5, 6, 7, 8, 9},
     2,
     {{2, 0}, {1, 3}},
     {7, 8, 9, 1, 2, 3,  //
      4, 5, 6, 0, 0, 0},
     8,
     3},
    {"TwentyFourBitFromBlueGreenRed",
     24,
     {},
     2,
     {{1, 2, 3, 4, 5, 6}, {30, 20, 10, 0, 0, 255}},
     {3, 2, 1, 6, 5, 4,  //
      10, 20, 30, 255, 0, 0},
     8,
     2},
    {"ThirtyTwoBitFourPlanesCmyk",
     32,
     {},
     2,
     {{0, 0, 0, 0, 255, 0, 0, 0}, {0, 0, 0, 255, 0, 128, 255, 51}},
     {255, 255, 255, 0, 255, 255,  //
      0, 0, 0, 204, 102, 0},
     8,
     2},
};

// Depth and width must be set before the rows, because PutRow gets a bare pointer and can tell
// only from them how many bytes to take: 3 pixels of 1 bit are 1 byte, 2 pixels of 24 bits are 6.
RowImage MakeImage(const DepthCase& c) {
  RowImage image;
  image.Reset(c.depth, c.palette);
  image.SetWidth(c.width);
  for (size_t i = 0; i < c.rows.size(); ++i) image.PutRow((int32_t)i, c.rows[i].data());
  return image;
}

class EachDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(EachDepth, ConvertsToRgbAndSurvivesAPngFile) {
  const DepthCase& c = GetParam();
  RgbImage rgb;
  std::string error;
  ASSERT_TRUE(ToRgb(MakeImage(c), &rgb, &error)) << error;
  EXPECT_EQ(rgb.width, c.width);
  EXPECT_EQ(rgb.height, (int32_t)c.rows.size());
  EXPECT_EQ(rgb.pixels, c.rgb);

  std::string path = TempPath(std::string(c.name) + ".png");
  ASSERT_TRUE(WritePng(path, rgb, &error)) << error;
  RgbImage decoded;
  ASSERT_TRUE(ReadPng(path, &decoded, &error)) << error;
  EXPECT_EQ(decoded.width, rgb.width);
  EXPECT_EQ(decoded.height, rgb.height);
  // PNG is lossless, so the pixels must match exactly.
  EXPECT_EQ(decoded.pixels, c.rgb);
  unlink(path.c_str());
}

// The rows are written at the depth they came in, and read back as ToRgb
// shows them.
TEST_P(EachDepth, RowsKeepTheirDepthInThePngFile) {
  const DepthCase& c = GetParam();
  std::string path = TempPath(std::string(c.name) + ".rows.png");
  std::string error;
  ASSERT_TRUE(WritePng(path, MakeImage(c), &error)) << error;
  PngHeader header = ReadPngHeader(path);
  // The header shows what decoded pixels cannot: a 1-bit image stays at 1 bit, while CMYK, which
  // PNG has no colour type for, is written as 8-bit RGB.
  EXPECT_EQ(header.bitDepth, c.pngBitDepth);
  EXPECT_EQ(header.colourType, c.pngColourType);
  EXPECT_EQ(header.dotsPerMetreX, -1) << "no resolution was given";
  RgbImage decoded;
  ASSERT_TRUE(ReadPng(path, &decoded, &error)) << error;
  EXPECT_EQ(decoded.pixels, c.rgb);
  unlink(path.c_str());
}

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Depths, EachDepth, ::testing::ValuesIn(kDepths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToRgb, PlacesRowsByNumberWithTheLowestOnTopAndGapsWhite) {
  RowImage image;
  image.Reset(8, {});
  image.SetWidth(1);
  const uint8_t three = 3, one = 1;
  // Delivered out of order and without row 2. The height is the span 3 - 1 + 1 = 3, not the two
  // rows that came.
  image.PutRow(3, &three);
  image.PutRow(1, &one);
  RgbImage rgb;
  std::string error;
  ASSERT_TRUE(ToRgb(image, &rgb, &error)) << error;
  EXPECT_EQ(rgb.height, 3);
  EXPECT_EQ(rgb.pixels, (Bytes{1, 1, 1, 255, 255, 255, 3, 3, 3}));
}

TEST(ToRgb, RefusesWhatItCannotShow) {
  RgbImage rgb;
  std::string error;
  RowImage empty;
  empty.Reset(8, {});
  EXPECT_FALSE(ToRgb(empty, &rgb, &error));
  EXPECT_EQ(error, "no rows were delivered");

  RowImage sixteen;
  // RowImage takes this depth and stores the row; the refusal comes from ToRgb.
  sixteen.Reset(16, {});
  sixteen.SetWidth(1);
  const uint8_t row[2] = {};
  sixteen.PutRow(0, row);
  EXPECT_FALSE(ToRgb(sixteen, &rgb, &error));
  EXPECT_EQ(error, "cannot convert rows of 16 bits per pixel");

  // Two rows far apart span more rows than memory allows.
  RowImage sparse;
  sparse.Reset(8, {});
  sparse.SetWidth(1000);
  const Bytes wide(1000, 0);
  sparse.PutRow(0, wide.data());
  // Only 2000 bytes are delivered, but rows 0 to 1048576 span 1048577 rows of 1000 pixels, about
  // 3.1 GB at three bytes each.
  sparse.PutRow(1 << 20, wide.data());
  EXPECT_FALSE(ToRgb(sparse, &rgb, &error));
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

// Rows never delivered are white; a palette image with a gap has no entry
// that is sure to be white, so it is written as RGB.
TEST(Png, GapsInTheRowsAreWhite) {
  // One byte serves as a whole row in both images: 0 is a black pixel in the 1-bit one, and 1
  // picks the entry 9, 8, 7 in the palette one.
  const uint8_t black = 0, index = 1;
  RowImage grey, palette;
  grey.Reset(1, {});
  palette.Reset(8, {0, 0, 0, 9, 8, 7});
  for (RowImage* image : {&grey, &palette}) {
    image->SetWidth(1);
    image->PutRow(0, image == &grey ? &black : &index);
    image->PutRow(2, image == &grey ? &black : &index);
  }
  // Grey keeps colour type 0 because white is one of its own values; the palette image has to
  // change to type 2.
  const struct {
    const RowImage& image;
    int colourType;
    Bytes rgb;
  } cases[] = {{grey, 0, {0, 0, 0, 255, 255, 255, 0, 0, 0}},
               {palette, 2, {9, 8, 7, 255, 255, 255, 9, 8, 7}}};
  for (const auto& c : cases) {
    std::string path = TempPath("gap.png"), error;
    ASSERT_TRUE(WritePng(path, c.image, &error)) << error;
    EXPECT_EQ(ReadPngHeader(path).colourType, c.colourType);
    RgbImage decoded;
    ASSERT_TRUE(ReadPng(path, &decoded, &error)) << error;
    EXPECT_EQ(decoded.pixels, c.rgb);
    unlink(path.c_str());
  }
}

// A 300 DPI image opens as 300 DPI: 11811 dots per metre.
TEST(Png, StatesTheResolutionItIsGiven) {
  RgbImage rgb{1, 1, {1, 2, 3}};
  RowImage rows;
  rows.Reset(24, {});
  rows.SetWidth(1);
  // The same three bytes read as blue, green, red give another colour than in rgb, which does no
  // harm here, as only the headers are compared.
  rows.PutRow(0, rgb.pixels.data());
  std::string fromRgb = TempPath("rgb-dpi.png"), fromRows = TempPath("rows-dpi.png"), error;
  // The resolution is given in thousandths of a dot per metre: 11811024 becomes 11811, and 2834646
  // is 2834.646, which must round up to 2835 and not be cut to 2834.
  ASSERT_TRUE(WritePng(fromRgb, rgb, &error, {11811024, 2834646})) << error;
  ASSERT_TRUE(WritePng(fromRows, rows, &error, {11811024, 2834646})) << error;
  for (const std::string& path : {fromRgb, fromRows}) {
    PngHeader header = ReadPngHeader(path);
    EXPECT_EQ(header.dotsPerMetreX, 11811) << path;
    EXPECT_EQ(header.dotsPerMetreY, 2835) << path;
    unlink(path.c_str());
  }
}

// Far more pixels than the old limit of memory for an RGB copy, written
// from the rows without one: 1-bit rows of 20000 x 10000 pixels.
TEST(Png, WritesImagesOfAnySizeFromTheirRows) {
  RowImage image;
  image.Reset(1, {0, 0, 0, 255, 255, 255});
  image.SetWidth(20000);
  // 20000 pixels of 1 bit are 2500 bytes, so all the rows take 25 MB where an RGB copy would take
  // 600 MB.
  Bytes row(2500, 0x0F);
  for (int32_t y = 0; y < 10000; ++y) image.PutRow(y, row.data());
  std::string path = TempPath("large.png"), error;
  ASSERT_TRUE(WritePng(path, image, &error)) << error;
  PngHeader header = ReadPngHeader(path);
  EXPECT_EQ(header.width, 20000u);
  EXPECT_EQ(header.height, 10000u);
  EXPECT_EQ(header.bitDepth, 1);
  // A palette of plain black and white is still written as a palette and not turned into grey.
  EXPECT_EQ(header.colourType, 3);
  unlink(path.c_str());

  RowImage sparse;
  sparse.Reset(8, {});
  sparse.SetWidth(1 << 20);
  Bytes wide(1 << 20, 0);
  sparse.PutRow(0, wide.data());
  // Rows 0 to 2048 of 1048576 bytes each span 2148532224 bytes, a little over 2 GiB, with just two
  // rows delivered.
  sparse.PutRow(1 << 11, wide.data());
  EXPECT_FALSE(WritePng(path, sparse, &error)) << "a span larger than any filter delivers";
  EXPECT_NE(error.find("span"), std::string::npos) << error;
}

TEST(Png, ReportsFilesItCannotWriteOrRead) {
  RgbImage rgb{1, 1, {1, 2, 3}};
  std::string error;
  EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", rgb, &error));
  EXPECT_FALSE(error.empty());
  std::string notPng = TempPath("not.png");
  // The name ends in .png, so the refusal has to come from the contents.
  WriteFile(notPng, "plain text");
  RgbImage decoded;
  EXPECT_FALSE(ReadPng(notPng, &decoded, &error));
  unlink(notPng.c_str());
  // Two by two pixels need 12 bytes and only 3 are there, so the size must be checked before the
  // pixels are read.
  RgbImage wrongSize{2, 2, {1, 2, 3}};
  EXPECT_FALSE(WritePng(TempPath("wrong.png"), wrongSize, &error));
}

}  // namespace
