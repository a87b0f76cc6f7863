// SPDX-License-Identifier: GPL-2.0-or-later
// Images beyond the size limits are refused before the import is announced
// and before anything is allocated for them, and quickly, whatever their data
// holds; images at the limits go on as far as their data goes.
#include <gtest/gtest.h>

#include <chrono>

#include "filter_memory/testing.h"
#include "linked_filter_session.h"
#include "size_limits.h"

namespace {

// A 4 x 2 image of the given parameters: the stored data stays that of the
// small image, so nothing but the header changes.
Bytes Declaring(const std::string& parameters, int32_t depth = 24) {
  std::string small = depth == 32 ? "4 2 8 4 0 0" : "4 2 8 3 0 0";
  return ReplaceFirst(MakeFixture(4, 2, depth).Write(), small, parameters);
}

// The stored data cut to `bytes` characters behind the header.
Bytes WithData(Bytes file, size_t bytes) {
  size_t data = OffsetBehind(file, "@cc load @BMP");
  while (data < file.size() && (file[data] == '\r' || file[data] == '\n')) ++data;
  file.resize(std::min(file.size(), data + bytes));
  return file;
}

TEST(SizeLimits, ImagesBeyondThemAreRefusedBeforeTheBeginCall) {
  const struct {
    const char* name;
    std::string parameters;
    uint32_t flags;
  } cases[] = {
      {"100000 x 100000 x 32 bits", "100000 100000 8 4 0 0", 0},
      {"the same, scaled", "100000 100000 8 4 0 0", FlagScaleToFrame},
      {"a row beyond 32 bits of arithmetic", "1000000 1 8 4096 0 0", 0},
      {"one pixel too wide", "1000001 1 1 1 0 0", 0},
      {"one row too high", "1 1000001 1 1 0 0", 0},
      {"one row beyond the image bytes", "32768 8193 8 4 0 0", 0},
  };
  for (const auto& c : cases) {
    LinkedFilterSession session(WithData(Declaring(c.parameters, 32), 10));
    session.record.flags = c.flags;
    session.SetFrame(0, 0, 9, 9);
    int32_t liveBefore = FilterMemoryLiveBlocks();
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(session.GetInfo(), 1) << c.name;
    FilterMemoryReset();
    EXPECT_EQ(session.Import(), 0) << c.name;
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(session.record.status, StatusNoMemory) << c.name;
    EXPECT_TRUE(session.calls.empty()) << c.name << ": no begin call";
    EXPECT_EQ(FilterMemoryCalls(), 0u) << c.name << ": nothing allocated for the image";
    EXPECT_LT(took.count(), 1.0) << c.name;
    session.Release();
    EXPECT_EQ(FilterMemoryLiveBlocks(), liveBefore) << c.name;
  }
}

// At the limits the image is announced and read until its 10 characters of
// data run out, which ends the import as truncated data does.
TEST(SizeLimits, ImagesAtThemAreImportedAsFarAsTheirData) {
  const struct {
    const char* parameters;
    size_t rows;
  } cases[] = {{"32768 8192 8 4 0 0", 0}, {"1000000 1 1 1 0 0", 0}, {"1 1000000 1 1 0 0", 5}};
  for (const auto& c : cases) {
    LinkedFilterSession session(WithData(Declaring(c.parameters, 32), 10));
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(session.GetInfo(), 1) << c.parameters;
    EXPECT_EQ(session.Import(), 0) << c.parameters;
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(session.record.status, 0) << c.parameters;
    EXPECT_EQ(session.Rows().size(), c.rows) << c.parameters;
    EXPECT_LT(took.count(), 1.0) << c.parameters;
  }
}

TEST(SizeLimits, LimitsKeepEveryImageSizeWithin32Bits) {
  EXPECT_TRUE(WithinImageLimits(kMaxImageWidth, 1, 32));
  EXPECT_FALSE(WithinImageLimits(kMaxImageWidth, 1, 4096));
  EXPECT_FALSE(WithinImageLimits(INT32_MAX, INT32_MAX, INT32_MAX));
  EXPECT_LE(int64_t{kMaxImageWidth} * 32, kMaxRowBits);
  EXPECT_LE(kMaxImageBytes, int64_t{INT32_MAX});
}

}  // namespace
