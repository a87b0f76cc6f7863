#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "host/rgb_image.h"
#include "test_files.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct DepthCase {
  const char* name;
  int32_t depth;
  Bytes palette;
  int32_t width;
  std::vector<Bytes> rows;  // numbered 0, 1, ...
  Bytes rgb;                // expected pixels, top row first
};

const DepthCase kDepths[] = {
    {"OneBitBlackAndWhite", 1, {}, 3, {{0xA0}, {0x40}},
     {255, 255, 255, 0, 0, 0, 255, 255, 255,  //
      0, 0, 0, 255, 255, 255, 0, 0, 0}},
    {"OneBitThroughThePalette", 1, {10, 20, 30, 200, 150, 100}, 2, {{0x80}, {0x7F}},
     {200, 150, 100, 10, 20, 30,  //
      10, 20, 30, 200, 150, 100}},
    {"EightBitGreyWithoutPalette", 8, {}, 2, {{0, 255}, {128, 7}},
     {0, 0, 0, 255, 255, 255,  //
      128, 128, 128, 7, 7, 7}},
    {"EightBitThroughThePalette", 8, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, {{2, 0}, {1, 3}},
     {7, 8, 9, 1, 2, 3,  //
      4, 5, 6, 0, 0, 0}},
    {"TwentyFourBitFromBlueGreenRed", 24, {}, 2, {{1, 2, 3, 4, 5, 6}, {30, 20, 10, 0, 0, 255}},
     {3, 2, 1, 6, 5, 4,  //
      10, 20, 30, 255, 0, 0}},
    {"ThirtyTwoBitFourPlanesCmyk", 32, {}, 2,
     {{0, 0, 0, 0, 255, 0, 0, 0}, {0, 0, 0, 255, 0, 128, 255, 51}},
     {255, 255, 255, 0, 255, 255,  //
      0, 0, 0, 204, 102, 0}},
};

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
  EXPECT_EQ(decoded.pixels, c.rgb);
  unlink(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Depths, EachDepth, ::testing::ValuesIn(kDepths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToRgb, PlacesRowsByNumberWithTheLowestOnTopAndGapsWhite) {
  RowImage image;
  image.Reset(8, {});
  image.SetWidth(1);
  const uint8_t three = 3, one = 1;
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
  sparse.PutRow(1 << 20, wide.data());
  EXPECT_FALSE(ToRgb(sparse, &rgb, &error));
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

TEST(Png, ReportsFilesItCannotWriteOrRead) {
  RgbImage rgb{1, 1, {1, 2, 3}};
  std::string error;
  EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", rgb, &error));
  EXPECT_FALSE(error.empty());
  std::string notPng = TempPath("not.png");
  WriteFile(notPng, "plain text");
  RgbImage decoded;
  EXPECT_FALSE(ReadPng(notPng, &decoded, &error));
  unlink(notPng.c_str());
  RgbImage wrongSize{2, 2, {1, 2, 3}};
  EXPECT_FALSE(WritePng(TempPath("wrong.png"), wrongSize, &error));
}

}  // namespace
