// SPDX-License-Identifier: GPL-2.0-or-later
// PNG files written while their rows arrive: what the file holds is what the
// PNG reader of the machine decodes, whatever the rows' order or the sizes,
// and the rows are not kept beside it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "bytes.h"
#include "host/host.h"
#include "host/png_stream.h"
#include "png_header.h"
#include "test_files.h"

namespace {

// The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on every
// machine and a failure can be repeated.
Bytes RandomBytes(size_t size, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (uint8_t& byte : bytes) byte = uint8_t(random());
  return bytes;
}

TEST(PngStream, WritesWhatTheReaderDecodes) {
  const struct {
    int32_t width, height;
    // Noise hardly shrinks, so 700 x 400 pixels push some 840,000 bytes through the stream; the
    // flat 1,800,000 bytes of the last case come out tiny.
    bool noise;  // else flat colour, which compresses far
  } cases[] = {{1, 1, true}, {2, 3, true}, {5, 1, false}, {700, 400, true}, {3000, 200, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    // The size_t comes first so that the whole product is reckoned in it, not in 32-bit signed
    // numbers.
    Bytes pixels = c.noise ? RandomBytes(size_t(c.width) * c.height * 3, uint32_t(c.width))
                           : Bytes(size_t(c.width) * c.height * 3, 200);
    const std::string path = TempPath("stream.png");
    std::string error;
    PngStream png;
    ASSERT_TRUE(png.Open(path, c.width, {11811024, 2834646}, &error)) << error;
    // Write takes one row at a time, from the top down, as width * 3 bytes of RGB without padding.
    for (int32_t y = 0; y < c.height; ++y)
      ASSERT_TRUE(png.Write(pixels.data() + size_t(y) * c.width * 3));
    ASSERT_TRUE(png.Finish(&error)) << error;
    RgbImage decoded;
    ASSERT_TRUE(ReadPng(path, &decoded, &error)) << error;
    EXPECT_EQ(decoded.width, c.width);
    EXPECT_EQ(decoded.height, c.height);
    EXPECT_TRUE(decoded.pixels == pixels);
    const PngHeader header = ReadPngHeader(path);
    // Open takes thousandths of a dot per metre and the file holds whole dots, rounded: 11811.024
    // becomes 11811 and 2834.646 becomes 2835.
    EXPECT_EQ(header.dotsPerMetreX, 11811);
    EXPECT_EQ(header.dotsPerMetreY, 2835);
    unlink(path.c_str());
  }
}

TEST(PngStream, ReportsWhatItCannotWrite) {
  std::string error;
  PngStream nowhere;
  EXPECT_FALSE(nowhere.Open("/nonexistent-folder/x.png", 4, {}, &error));
  EXPECT_NE(error.find("x.png"), std::string::npos) << error;
  PngStream noWidth;
  EXPECT_FALSE(noWidth.Open(TempPath("none.png"), 0, {}, &error));
  const std::string path = TempPath("empty.png");
  PngStream empty;
  ASSERT_TRUE(empty.Open(path, 4, {}, &error)) << error;
  // Cleared so that the text checked below can only come from Finish.
  error.clear();
  // A file that was opened but given no row is a failure, not an empty picture.
  EXPECT_FALSE(empty.Finish(&error));
  EXPECT_NE(error.find("no rows"), std::string::npos) << error;
  unlink(path.c_str());
}

// The host's rows go into the file as they come, in 24-bit blue, green, red.
class StreamedRows : public ::testing::Test {
 protected:
  // The host is declared before the record, so it exists when NewRecord is called.
  StreamedRows() : record(host.NewRecord()) {
    // Rows of 24 bits are the ones written as they come; the last test sets 8 to have them kept.
    record->rowBitsPerPixel = 24;
    host.Callbacks().Expect(record.get());
  }
  // A begin call has no data and a row count of 0.
  void Begin() { ASSERT_EQ(record->putRowsProc(record.get(), 0, 0, 0, 0, 0, 0, kHostUserData), 1); }
  // Rows first to first + count of the image below, in one call.
  int Deliver(int32_t first, int32_t count) {
    // Deliver(2, 4) starts at byte 30 of bgr and sends rows 2 to 5.
    return record->putRowsProc(bgr.data() + size_t(first) * kRowBytes, first, 0, count, kWidth,
                               kRowBytes, 50, kHostUserData);
  }
  // Row y of what the PNG shows: the delivered pixels turned to RGB, or white.
  Bytes Shown(int32_t y, bool delivered) {
    // White to begin with, which is what a row never delivered must show.
    Bytes rgb(kRowBytes, 255);
    if (!delivered) return rgb;
    for (int x = 0; x < kWidth; ++x)
      for (int c = 0; c < 3; ++c) rgb[3 * x + c] = bgr[size_t(y) * kRowBytes + 3 * x + 2 - c];
    return rgb;
  }
  // Ends the stream, decodes the file and removes it, so that the next case can use the same path.
  // It returns a value, so only EXPECT checks can be used.
  RgbImage Finished() {
    std::string error;
    EXPECT_TRUE(host.Callbacks().FinishStream({}, &error)) << error;
    RgbImage decoded;
    EXPECT_TRUE(ReadPng(path, &decoded, &error)) << error;
    unlink(path.c_str());
    return decoded;
  }

  static constexpr int32_t kWidth = 5, kHeight = 8, kRowBytes = 15;
  Host host;
  std::unique_ptr<FilterRecord> record;
  Bytes bgr = RandomBytes(size_t(kHeight) * kRowBytes, 3);
  std::string path = TempPath("streamed.png");
};

// In the third case rows 5 to 7 come before 2 to 4 and have to wait for them, as a PNG is written
// from the top down. In the fourth, rows 2 and 3 never come and are filled with white.
TEST_F(StreamedRows, RowsInAnyOrderMakeThePictureTheKeptRowsWouldMake) {
  const struct {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> calls;  // first row, count
    std::vector<bool> shown;                         // of rows 0 to the last delivered
  } cases[] = {
      {"all in one call", {{0, 8}}, std::vector<bool>(8, true)},
      {"one at a time", {{0, 1}, {1, 1}, {2, 6}}, std::vector<bool>(8, true)},
      {"the later rows first", {{0, 2}, {5, 3}, {2, 3}}, std::vector<bool>(8, true)},
      {"a gap stays white", {{0, 2}, {4, 2}}, {true, true, false, false, true, true}},
      {"from a row below the top", {{3, 5}}, std::vector<bool>(5, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.Callbacks().StreamRows(path);
    Begin();
    for (const auto& [first, count] : c.calls) ASSERT_EQ(Deliver(first, count), 1);
    // The picture starts at the first row delivered, not at row 0: with {3, 5}, row 0 of the PNG
    // is row 3 of the source. The first call of a case must therefore hold its topmost row.
    const int32_t top = c.calls.front().first;
    const RgbImage decoded = Finished();
    ASSERT_EQ(decoded.height, int32_t(c.shown.size()));
    for (int32_t y = 0; y < decoded.height; ++y) {
      const Bytes row(decoded.pixels.begin() + y * kRowBytes,
                      decoded.pixels.begin() + (y + 1) * kRowBytes);
      EXPECT_EQ(row, Shown(top + y, c.shown[size_t(y)])) << "row " << y;
    }
    const RowImage& image = host.Callbacks().Image();
    EXPECT_EQ(image.FirstRow(), top);
    EXPECT_EQ(image.Height(), int64_t(c.shown.size()));
    // Rows filled with white count towards the height but not as delivered: in the case with a
    // gap, 4 of 6.
    EXPECT_EQ(image.DeliveredRows(), size_t(std::count(c.shown.begin(), c.shown.end(), true)));
    EXPECT_TRUE(host.Callbacks().Errors().empty());
  }
}

TEST_F(StreamedRows, RowsAreNotKeptOnceWritten) {
  host.Callbacks().StreamRows(path);
  Begin();
  ASSERT_EQ(Deliver(0, kHeight), 1);
  // Has still knows the row after its pixels are given up, so a null Row does not mean that it
  // never came.
  EXPECT_EQ(host.Callbacks().Image().Row(0), nullptr);
  EXPECT_TRUE(host.Callbacks().Image().Has(kHeight - 1));
  EXPECT_EQ(Finished().height, kHeight);
}

TEST_F(StreamedRows, ARowAboveTheWrittenOnesIsLeftOutAndSaid) {
  host.Callbacks().StreamRows(path);
  Begin();
  ASSERT_EQ(Deliver(2, 4), 1);
  // Rows 2 to 5 are in the file by now. Row 3 gets two messages, being both a repeat and too late;
  // row 0 gets one. The calls still answer 1, so the filter is not stopped.
  ASSERT_EQ(Deliver(3, 1), 1);
  ASSERT_EQ(Deliver(0, 1), 1);
  const std::vector<std::string>& errors = host.Callbacks().Errors();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], "row 3 delivered twice");
  EXPECT_EQ(errors[1], "row 3 came after the rows below it were written: left out");
  EXPECT_EQ(errors[2], "row 0 came after the rows below it were written: left out");
  const RgbImage decoded = Finished();
  // The late rows change nothing: the PNG holds rows 2 to 5 and begins with row 2.
  EXPECT_EQ(decoded.height, 4);
  EXPECT_EQ(Bytes(decoded.pixels.begin(), decoded.pixels.begin() + kRowBytes), Shown(2, true));
}

TEST_F(StreamedRows, ASecondImageAfterWrittenRowsIsRefused) {
  host.Callbacks().StreamRows(path);
  Begin();
  ASSERT_EQ(Deliver(0, 2), 1);
  // Written rows cannot be taken back, so a second begin call answers 0, and the first image can
  // still be finished.
  EXPECT_EQ(record->putRowsProc(record.get(), 0, 0, 0, 0, 0, 0, kHostUserData), 0);
  EXPECT_EQ(host.Callbacks().Errors().at(0),
            "begin call: a second image after rows of the first were written");
  EXPECT_EQ(Finished().height, 2);
}

// A stream given up closes its file, which can then be removed (Windows
// removes no open file), and the rows after it are kept.
TEST_F(StreamedRows, AnAbandonedStreamLetsItsFileGo) {
  host.Callbacks().StreamRows(path);
  Begin();
  ASSERT_EQ(Deliver(0, 2), 1);
  host.Callbacks().AbandonStream();
  EXPECT_EQ(unlink(path.c_str()), 0);
  ASSERT_EQ(Deliver(2, 1), 1);
  // While streaming, a written row would give null here; after the stream is given up, rows stay
  // in memory.
  EXPECT_NE(host.Callbacks().Image().Row(2), nullptr);
}

// Rows of a depth with a palette are kept, and the file written from them.
TEST_F(StreamedRows, OtherDepthsAreKeptAndWrittenWhole) {
  // Replaces the 24 set by the fixture before the stream begins.
  record->rowBitsPerPixel = 8;
  host.Callbacks().StreamRows(path);
  Begin();
  const Bytes grey = {0, 64, 128, 192, 255};
  ASSERT_EQ(
      record->putRowsProc(const_cast<uint8_t*>(grey.data()), 0, 0, 1, 5, 5, 50, kHostUserData), 1);
  ASSERT_NE(host.Callbacks().Image().Row(0), nullptr);
  EXPECT_EQ(ReadPngHeader(path).colourType, -1) << "nothing written before the end";
  const RgbImage decoded = Finished();
  // No palette is set, so each byte stands for a grey: 64 becomes 64, 64, 64.
  EXPECT_EQ(decoded.pixels,
            (Bytes{0, 0, 0, 64, 64, 64, 128, 128, 128, 192, 192, 192, 255, 255, 255}));
}

}  // namespace
