// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "linked_filter_session.h"
#include "module_values.h"

namespace {

struct Frame {
  int32_t left, top, right, bottom;
};

// Stored index of delivered index k: a * k + b.
struct Pick {
  int32_t a, b;
  int32_t At(int32_t k) const { return a * k + b; }
};

// A session that asks for the whole image scaled to the frame's size, after
// the info command that gives the import its depth.
class ScaledSession : public LinkedFilterSession {
 public:
  ScaledSession(const Bytes& file, Frame frame) : LinkedFilterSession(file) {
    record.flags = FlagScaleToFrame;
    SetFrame(frame.left, frame.top, frame.right, frame.bottom);
  }
  int Import() { return GetInfo() ? LinkedFilterSession::Import() : 0; }
};

// The delivered pixel (i, j) is the stored pixel (rows.At(i), columns.At(j)).
void ExpectScaled(const LinkedFilterSession& session, const EpsImage& image, int32_t width,
                  int32_t height, Pick rows, Pick columns, const std::string& name) {
  std::vector<RowCall> delivered = session.Rows();
  ASSERT_EQ(delivered.size(), size_t(height)) << name;
  for (int32_t i = 0; i < height; ++i) {
    ASSERT_EQ(delivered[i].width, width) << name;
    ASSERT_EQ(delivered[i].firstRow, i) << name;
    Bytes expected;
    for (int32_t j = 0; j < width; ++j) {
      Bytes pixel = DeliveredRow(image, rows.At(i), columns.At(j), 1);
      expected.insert(expected.end(), pixel.begin(), pixel.end());
    }
    EXPECT_EQ(delivered[i].bytes, expected) << name << " row " << i;
    EXPECT_EQ(delivered[i].bytesPerRow, int32_t(expected.size())) << name;
  }
}

TEST(Resample, PicksTheLastStoredPixelOfEachSpan) {
  const struct {
    const char* name;
    Frame frame;
    int32_t width, height;
    Pick rows, columns;
  } cases[] = {
      {"half", {0, 0, 49, 49}, 50, 50, {2, 1}, {2, 1}},
      {"a tenth, wherever the frame lies", {10, 20, 19, 29}, 10, 10, {10, 9}, {10, 9}},
      {"larger than the image", {0, 0, 199, 199}, 100, 100, {1, 0}, {1, 0}},
      {"no overlap", {200, 200, 300, 300}, 1, 1, {0, 99}, {0, 99}},
      {"only one direction", {0, 0, 99, 24}, 100, 25, {4, 3}, {1, 0}},
  };
  for (int32_t depth : {8, 24, 32}) {
    EpsFixture fixture = MakeFixture(100, 100, depth);
    for (const auto& c : cases) {
      std::string name = std::string(c.name) + " at " + std::to_string(depth);
      ScaledSession session(fixture.Write(), c.frame);
      ASSERT_EQ(session.Import(), 1) << name;
      EXPECT_EQ(session.record.status, 0) << name;
      ExpectScaled(session, fixture.image, c.width, c.height, c.rows, c.columns, name);
    }
  }
}

TEST(Resample, FourPlaneRowsComeOutWithPlaneZeroFirst) {
  EpsFixture fixture = MakeFixture(30, 20, 32);
  fixture.options.planar = true;
  ScaledSession session(fixture.Write(), {0, 0, 9, 9});
  ASSERT_EQ(session.Import(), 1);
  EXPECT_EQ(g_planarImage, 1);
  ExpectScaled(session, fixture.image, 10, 10, {2, 1}, {3, 2}, "planar");
}

TEST(Resample, StoredRgbComesOutAsBlueGreenRed) {
  EpsImage image{2, 1, 8, 3, {1, 2, 3, 0x11, 0x22, 0x33}};
  EpsFixture fixture{"rgb", image, {}};
  ScaledSession session(fixture.Write(), {5, 5, 9, 9});
  ASSERT_EQ(session.Import(), 1);
  ASSERT_EQ(session.Rows().size(), 1u);
  EXPECT_EQ(session.Rows()[0].bytes, Bytes({0x33, 0x22, 0x11}));
}

// A 10-pixel 1-bit row is stored in 2 bytes; scaled to 5 pixels (one
// byte), delivered bit b is stored bit 2b + 1, so bits 11, 13 and 15 come
// from the stored row's padding.
TEST(Resample, BitRowsMapEveryDeliveredBitPaddingIncluded) {
  EpsImage image{10, 10, 1, 1, {}};
  for (int32_t y = 0; y < 10; ++y) {
    image.pixels.push_back(uint8_t(0x5A ^ (y * 37)));
    image.pixels.push_back(uint8_t(0xC3 ^ (y * 91)));
  }
  EpsFixture fixture{"bits", image, {}};
  ScaledSession session(fixture.Write(), {0, 0, 4, 4});
  ASSERT_EQ(session.Import(), 1);
  std::vector<RowCall> rows = session.Rows();
  ASSERT_EQ(rows.size(), 5u);
  for (int32_t i = 0; i < 5; ++i) {
    const uint8_t* stored = image.Row(2 * i + 1);
    uint32_t storedBits = uint32_t(stored[0]) << 8 | stored[1];
    uint8_t expected = 0;
    for (int b = 0; b < 8; ++b)
      if (storedBits >> (15 - (2 * b + 1)) & 1) expected |= uint8_t(0x80 >> b);
    EXPECT_EQ(rows[i].width, 5);
    EXPECT_EQ(rows[i].bytesPerRow, 1);
    ASSERT_EQ(rows[i].bytes.size(), 1u);
    EXPECT_EQ(rows[i].bytes[0], expected) << "row " << i;
  }
}

TEST(Resample, RowsAreNumberedBackwardsWithAnEmbeddedBlock) {
  const struct {
    bool block;
    std::vector<int32_t> numbers;
  } cases[] = {{false, {0, 1, 2}}, {true, {3, 2, 1}}};
  for (const auto& c : cases) {
    EpsFixture fixture = MakeFixture(6, 6, 8);
    if (c.block) fixture.options.embeddedBlock = Bytes{1, 2, 3};
    ScaledSession session(fixture.Write(), {0, 0, 2, 2});
    ASSERT_EQ(session.Import(), 1);
    std::vector<int32_t> numbers, percents;
    for (const RowCall& row : session.Rows()) {
      numbers.push_back(row.firstRow);
      percents.push_back(row.percent);
    }
    EXPECT_EQ(numbers, c.numbers) << c.block;
    EXPECT_EQ(percents, (std::vector<int32_t>{0, 33, 67})) << c.block;
    EXPECT_EQ(session.ExtraData().empty(), !c.block);
  }
}

// Every stored row is read, the dropped ones included, so data that ends
// before the last stored row fails the import after the rows delivered so
// far, without a status.
TEST(Resample, DataThatEndsEarlyFailsWithoutStatus) {
  EpsFixture fixture = MakeFixture(10, 10, 8);
  fixture.options.hexLineLength = 20;  // one stored row per line
  Bytes whole = fixture.Write();
  size_t header = HeaderLength(whole);
  const struct {
    const char* name;
    Frame frame;
    size_t storedRows;
    size_t delivered;
  } cases[] = {
      {"half, cut after 5 rows", {0, 0, 4, 4}, 5, 2},
      {"one pixel, cut before the last row", {20, 20, 30, 30}, 9, 0},
      {"half, cut in the fourth row", {0, 0, 4, 4}, 3, 1},
  };
  for (const auto& c : cases) {
    size_t cut = header + c.storedRows * 21 + (c.storedRows == 3 ? 7 : 0);
    Bytes truncated(whole.begin(), whole.begin() + cut);
    ScaledSession session(truncated, c.frame);
    EXPECT_EQ(session.Import(), 0) << c.name;
    EXPECT_EQ(session.record.status, 0) << c.name;
    EXPECT_EQ(session.Rows().size(), c.delivered) << c.name;
  }
}

TEST(Resample, MissingImageDataIsNotRecognized) {
  Bytes file = ReplaceFirst(MakeFixture(4, 4, 8).Write(), "@cc load @BMP", "@cc load @XYZ");
  ScaledSession session(file, {0, 0, 1, 1});
  EXPECT_EQ(session.Import(), 0);
  EXPECT_EQ(session.record.status, StatusNotRecognized);
  EXPECT_TRUE(session.Rows().empty());
}

// Pixels of 2 or 4 bits, or wider than 4 bytes, cannot be picked whole:
// they are refused instead of scaled. So is an import that runs without
// the info answer and so without a depth.
TEST(Resample, DepthsItCannotPickAreRefused) {
  {
    ScaledSession session(MakeFixture(8, 8, 8).Write(), {0, 0, 3, 3});
    ASSERT_EQ(session.GetInfo(), 1);
    session.record.rowBitsPerPixel = 4;
    EXPECT_EQ(session.LinkedFilterSession::Import(), 0);
    EXPECT_EQ(session.record.status, StatusUnsupported) << "4-bit rows asked for";
    EXPECT_TRUE(session.Rows().empty());
  }
  const struct { int32_t bits, components; } cases[] = {{2, 1}, {4, 1}, {4, 3}, {16, 3}, {16, 4}};
  for (const auto& c : cases) {
    EpsImage image{8, 8, c.bits, c.components, {}};
    image.pixels.assign(image.RowBytes() * 8, 0x6B);
    EpsFixture fixture{"odd", image, {}};
    ScaledSession session(fixture.Write(), {0, 0, 3, 3});
    std::string name = std::to_string(c.bits) + " x " + std::to_string(c.components);
    EXPECT_EQ(session.Import(), 0) << name;
    EXPECT_EQ(session.record.status, StatusUnsupported) << name;
    EXPECT_TRUE(session.Rows().empty()) << name;
  }
}

// A file marked as four planes whose depth is not 32 is read as interleaved
// bytes, as the basic reader reads it: the same rows as without the mark.
TEST(Resample, PlanarMarkWithoutFourBytesIsReadInterleaved) {
  for (int32_t depth : {8, 16, 24}) {
    int32_t components = depth / 8;
    EpsFixture fixture{"marked", PatternImage(12, 6, 8, components), {}};
    Bytes plain = fixture.Write();
    std::string parameters = "\n12 6 8 " + std::to_string(components) + " 0 0";
    Bytes marked = ReplaceFirst(plain, parameters, "\ntrue msimage" + parameters);
    ScaledSession expected(plain, {0, 0, 3, 2});
    ScaledSession session(marked, {0, 0, 3, 2});
    ASSERT_EQ(expected.Import(), 1) << depth;
    ASSERT_EQ(session.Import(), 1) << depth;
    EXPECT_EQ(g_planarImage, 1) << depth;
    std::vector<RowCall> want = expected.Rows(), got = session.Rows();
    ASSERT_EQ(got.size(), want.size()) << depth;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].bytes, want[i].bytes) << depth;
  }
}

}  // namespace
