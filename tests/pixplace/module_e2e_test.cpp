// SPDX-License-Identifier: GPL-2.0-or-later
// The built filter loaded by the substitute host, as a host would.
#include <gtest/gtest.h>
#include <string.h>

#include "comma_locale.h"
#include "eps_fixtures.h"
#include "filter_driver.h"

namespace {

// Loads the built filter through the driver and sends it commands, mostly by way of the substitute
// host, which records the row calls. A typical test writes an EPS file in memory, makes a record
// over its bytes, asks for the info, imports, and compares the recorded rows or the extra data
// with the source image. The release comes last, because it clears what the record points to.
class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(driver.Load(PIXPLACE_PATH)) << driver.Error(); }

  FilterDriver driver;
  // These references are bound from driver, so driver has to stay declared before them.
  Host& host = driver.GetHost();
  const FilterLibrary& filter = driver.Library();
};

TEST_F(ModuleTest, AnswersTheCommandTable) {
  for (uint32_t command : {0u, 2u, 4u, 5u, 7u, 8u, 9u, 10u, 11u}) {
    FilterRecord record;
    // A pattern that is not zero makes a stray write of zero show up in the comparison as well.
    memset(&record, 0x3C, sizeof record);
    FilterRecord before = record;
    EXPECT_EQ(filter.Call(command, &record), 1) << command;
    EXPECT_EQ(memcmp(&before, &record, sizeof record), 0) << command;
  }
}

TEST_F(ModuleTest, ImportsALargeImageExactly) {
  EpsFixture fixture{"large", PatternImage(2000, 1500, 8, 3), {}};
  fixture.options.hexLineLength = 80;
  auto record = driver.RecordForBytes(fixture.Write());
  ASSERT_EQ(host.Call(filter, CmdGetInfo, record.get()), 1);
  EXPECT_EQ(record->width, 2000);
  EXPECT_EQ(record->height, 1500);
  EXPECT_EQ(record->bitsPerPixel, 24);
  ASSERT_EQ(host.Call(filter, CmdImport, record.get()), 1);
  const CallbackRecorder& callbacks = host.Callbacks();
  EXPECT_TRUE(callbacks.Errors().empty()) << callbacks.Errors().front();
  const RowImage& image = callbacks.Image();
  ASSERT_EQ(image.DeliveredRows(), 1500u);
  ASSERT_EQ(image.Width(), 2000);
  size_t mismatches = 0;
  for (int32_t y = 0; y < 1500; ++y) {
    const std::vector<uint8_t>* row = image.Row(y);
    ASSERT_NE(row, nullptr) << y;
    ASSERT_EQ(row->size(), 6000u);
    const uint8_t* stored = fixture.image.Row(y);
    // Delivered pixels hold their components in reverse order, so delivered byte 0 is compared
    // with stored byte 2. Counting the differences gives one result for all 9,000,000 bytes.
    for (int32_t x = 0; x < 2000; ++x)
      for (int c = 0; c < 3; ++c) mismatches += (*row)[3 * x + c] != stored[3 * x + 2 - c];
  }
  EXPECT_EQ(mismatches, 0u);
  const std::vector<RowCall>& calls = callbacks.RowCalls();
  // The begin call comes first, then one call for each of the 1500 rows, so the call at index n +
  // 1 carries row n. Row 750 gives 750 * 100 / 1500 = 50, and the last row, 1499, gives 99.93.
  ASSERT_EQ(calls.size(), 1501u);
  EXPECT_EQ(calls[1].percent, 0);
  EXPECT_EQ(calls[750 + 1].percent, 50);
  EXPECT_EQ(calls[1500].percent, 100) << "MulDiv rounds 99.93 to the nearest";
  EXPECT_EQ(host.Call(filter, CmdRelease, record.get()), 1);
}

TEST_F(ModuleTest, DeliversACropWithItsExtraData) {
  EpsFixture fixture{"crop", PatternImage(40, 30, 8, 3), {}};
  fixture.options.embeddedBlock = Bytes{0xCA, 0xFE};
  fixture.options.clipPath = {{'m', {1, 2}}, {'L', {3, 4}}, {'z', {}}};
  auto record = driver.RecordForBytes(fixture.Write());
  ASSERT_EQ(host.Call(filter, CmdGetInfo, record.get()), 1);
  // Both ends of the frame are included: columns 5 to 14 and rows 10 to 19 make 10 by 10 pixels.
  record->frameRect = {5, 10, 14, 19};
  ASSERT_EQ(host.Call(filter, CmdImport, record.get()), 1);
  const RowImage& image = host.Callbacks().Image();
  ASSERT_EQ(image.DeliveredRows(), 10u);
  EXPECT_EQ(image.FirstRow(), 1) << "numbered backwards from 10 to 1";
  EXPECT_EQ(image.LastRow(), 10);
  // The row numbered 10 must hold stored row 30 - 1 - 19 = 10, and the row numbered 1 must hold
  // stored row 19. The last two arguments are the first column and the width.
  for (int32_t n = 0; n < 10; ++n)
    EXPECT_EQ(*image.Row(10 - n), DeliveredRow(fixture.image, 30 - 1 - 19 + n, 5, 10)) << n;
  ASSERT_NE(record->extraData, nullptr);
  const uint8_t* extra = static_cast<const uint8_t*>(record->extraData);
  uint32_t size, flags;
  memcpy(&size, extra, 4);
  memcpy(&flags, extra + 8, 4);
  // The two embedded bytes sit at offset 12, and the two path points take nine bytes each, which
  // makes 48 bytes in total.
  EXPECT_EQ(size, 12u + 2 + 9 * 2 + 16);
  EXPECT_EQ(flags, 0x30000u);
  EXPECT_EQ(extra[12], 0xCA);
  EXPECT_EQ(extra[13], 0xFE);
  EXPECT_EQ(extra[14 + 8 + 16], 0x0C);
  EXPECT_EQ(extra[14 + 8 + 17], 0x48);
  EXPECT_EQ(host.Call(filter, CmdRelease, record.get()), 1);
  EXPECT_EQ(record->extraData, nullptr);
}

// The clipping path's points have decimal points, which a host's comma
// locale must not cut off.
TEST_F(ModuleTest, CommaLocalesReadTheSameClippingPath) {
  EpsFixture fixture{"clip", PatternImage(40, 30, 8, 3), {}};
  fixture.options.clipPath = {{'m', {1.25f, 2.5f}},
                              {'L', {30.75f, 4.13f}},
                              {'C', {20.5f, 10.25f, 15.75f, 12.5f, 10.01f, 20.99f}},
                              {'z', {}}};
  // Written once, before any locale is switched, so a difference can come only from reading the
  // file.
  const Bytes eps = fixture.Write();
  auto extraData = [&] {
    auto record = driver.RecordForBytes(eps);
    Bytes extra;
    EXPECT_EQ(host.Call(filter, CmdGetInfo, record.get()), 1);
    EXPECT_EQ(host.Call(filter, CmdImport, record.get()), 1);
    if (record->extraData) {
      uint32_t size;
      memcpy(&size, record->extraData, 4);
      const uint8_t* bytes = static_cast<const uint8_t*>(record->extraData);
      // Copied before the release, which leaves record->extraData null.
      extra.assign(bytes, bytes + size);
    }
    EXPECT_EQ(host.Call(filter, CmdRelease, record.get()), 1);
    return extra;
  };
  const Bytes inC = extraData();
  // The path has 1 + 1 + 3 = 5 points, so 73 bytes are expected. Without this check two empty
  // results would also compare as equal.
  ASSERT_EQ(inC.size(), 12u + 5 * 9 + 16);
  InEachCommaLocale([&](const std::string& name) { EXPECT_EQ(extraData(), inC) << name; });
}

TEST_F(ModuleTest, ReportsStatusesThroughTheModule) {
  // The replacements below keep the length of the text, so nothing else in the file moves.
  Bytes good = EpsFixture{"info", PatternImage(4, 4, 8, 1), {}}.Write();
  const struct {
    Bytes file;
    int32_t status;
  } cases[] = {
      {ReplaceFirst(good, "QUARNEL", "Quarnel"), StatusNotRecognized},
      {ReplaceFirst(good, "QUARNEL 8", "QUARNEL 5"), StatusUnsupported},
      {good, 0},
  };
  for (const auto& c : cases) {
    auto record = driver.RecordForBytes(c.file);
    // The call must answer 1 exactly when the status is 0.
    EXPECT_EQ(host.Call(filter, CmdGetInfo, record.get()), c.status == 0);
    EXPECT_EQ(record->status, c.status);
    // A release has to succeed after a refused info command too, and leave no palette behind.
    EXPECT_EQ(host.Call(filter, CmdRelease, record.get()), 1);
    EXPECT_EQ(record->palette, nullptr);
  }
}

}  // namespace
