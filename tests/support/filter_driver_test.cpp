// SPDX-License-Identifier: GPL-2.0-or-later
#include "filter_driver.h"

#include <gtest/gtest.h>
#include <string.h>

namespace {

// Checks that records point at separate copies of their paths and bytes, and that a library that
// cannot be opened leaves a reason and nothing open.
TEST(FilterDriver, EachRecordKeepsItsOwnPath) {
  FilterDriver driver;
  const std::string first = "/pictures/first.eps";
  auto a = driver.RecordForPath(first);
  // Equal length matters: if both records shared one buffer, this path would fit it exactly and
  // show up in the first record.
  auto b = driver.RecordForPath("/pictures/other.eps");  // as long as the first
  // Too long for a string's inline storage, so a heap-held path is covered too.
  auto c = driver.RecordForPath(std::string(300, 'x'));
  EXPECT_STREQ(a->filePath, first.c_str());
  EXPECT_STREQ(b->filePath, "/pictures/other.eps");
  EXPECT_EQ(strlen(c->filePath), 300u);
  EXPECT_EQ(a->fileData, nullptr);
  EXPECT_EQ(a->recordSize, kFilterRecordSize);
}

TEST(FilterDriver, BytesAreAnExactCopy) {
  FilterDriver driver;
  // The zero inside shows that the copy goes by size and not by a terminator.
  const Bytes bytes = {1, 2, 3, 0, 5};
  auto plain = driver.RecordForBytes(bytes);
  auto named = driver.RecordForBytes(Bytes{9}, "/pictures/named.eps");
  ASSERT_EQ(plain->fileSize, bytes.size());
  EXPECT_NE(plain->fileData, bytes.data());
  EXPECT_EQ(memcmp(plain->fileData, bytes.data(), bytes.size()), 0);
  EXPECT_EQ(plain->filePath, nullptr);
  EXPECT_STREQ(named->filePath, "/pictures/named.eps");
  ASSERT_EQ(named->fileSize, 1u);
  EXPECT_EQ(static_cast<const uint8_t*>(named->fileData)[0], 9);
}

TEST(FilterDriver, MissingLibraryIsRefusedWithTheReason) {
  FilterDriver driver;
  EXPECT_FALSE(driver.Load("/nonexistent/filter.so"));
  EXPECT_FALSE(driver.Error().empty());
  EXPECT_FALSE(driver.Library().IsOpen());
}

}  // namespace
