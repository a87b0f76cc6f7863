// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <limits.h>

#include <string>

#include "windows.h"

namespace {

// Checks the wsprintf family's conversions and output limit, along with lstrlenA and DeleteFileA.
// This helper formats into a buffer a little larger than the limit, prefilled with 'G' so that a
// missing terminator shows up, and checks that the returned length matches the text.
std::string Format(const char* format, ...) {
  char buffer[WSPRINTF_LIMIT + 16];
  memset(buffer, 'G', sizeof buffer);
  va_list args;
  va_start(args, format);
  int length = wvsprintfA(buffer, format, args);
  va_end(args);
  EXPECT_EQ(length, (int)strlen(buffer));
  return buffer;
}

TEST(Wsprintf, Conversions) {
  struct Case {
    std::string got;
    const char* expected;
  } cases[] = {
      {Format("Selected Page: %d of %d", 3, 9), "Selected Page: 3 of 9"},
      {Format("Page %d", 0), "Page 0"},
      {Format("%d %i %ld", -42, INT_MIN, 7L), "-42 -2147483648 7"},
      {Format("%u %lu", 4294967295u, 12ul), "4294967295 12"},
      {Format("%x %X %lx", 0xbeefu, 0xbeefu, 0u), "beef BEEF 0"},
      {Format("[%c][%s][%s]", 'A', "text", (const char*)nullptr), "[A][text][(null)]"},
      {Format("[%5d][%-5d][%05d][%05d]", 42, 42, 42, -42), "[   42][42   ][00042][-0042]"},
      {Format("[%6s][%-6s][%3c]", "ab", "ab", 'z'), "[    ab][ab    ][  z]"},
      {Format("[%08X]", 0x1234u), "[00001234]"},
      {Format("[%.3s][%.5d][%8.3d][%.3d]", "abcdef", 42, 7, -4), "[abc][00042][     007][-004]"},
      // The width leaves out the prefix.
      {Format("[%#x][%#X][%#06x][%-#6x]", 255u, 255u, 10u, 10u),
       "[0xff][0XFF][0x00000a][0xa     ]"},
      {Format("100%% %q"), "100% q"},
      {Format("trailing %"), "trailing "},
  };
  // Precision pads with zeros before width pads with spaces: 7 under %8.3d becomes 007, then five
  // spaces go in front.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

// 1023 characters and a zero at most; output that reaches 1023 characters
// answers 1024, whether or not something was cut.
TEST(Wsprintf, OutputStopsAtThePlatformLimit) {
  std::string longText(3000, 'x');
  char buffer[WSPRINTF_LIMIT + 16];
  memset(buffer, 'G', sizeof buffer);
  EXPECT_EQ(wsprintfA(buffer, "%s%s", longText.c_str(), "tail"), WSPRINTF_LIMIT);
  EXPECT_EQ(strlen(buffer), (size_t)WSPRINTF_LIMIT - 1);
  // The first byte past the limit must keep its fill.
  EXPECT_EQ(buffer[WSPRINTF_LIMIT], 'G');
  // Here a field width alone, not a long argument, runs into the limit.
  EXPECT_EQ(wsprintfA(buffer, "%2000d|", 5), WSPRINTF_LIMIT);
  EXPECT_EQ(buffer[WSPRINTF_LIMIT], 'G');
  // 1022 characters is the longest output whose true length is still reported.
  EXPECT_EQ(wsprintfA(buffer, "%s", std::string(WSPRINTF_LIMIT - 2, 'y').c_str()),
            WSPRINTF_LIMIT - 2);
}

TEST(Strings, LengthAndDelete) {
  EXPECT_EQ(lstrlenA(nullptr), 0);
  EXPECT_EQ(lstrlenA(""), 0);
  // Both percent signs count, as this is plain text and not a format: 2 + 9 = 11.
  EXPECT_EQ(lstrlenA("%%EndProlog"), 11);

  std::string path = ::testing::TempDir() + "delete_me_test";
  // Serves only to create an empty file for the deletions below.
  HMMIO file = mmioOpenA(path.data(), nullptr, MMIO_CREATE | MMIO_WRITE);
  ASSERT_NE(file, nullptr);
  mmioClose(file, 0);
  EXPECT_TRUE(DeleteFileA(path.c_str()));
  // The file is already gone, so a second deletion reports failure.
  EXPECT_FALSE(DeleteFileA(path.c_str()));
  EXPECT_FALSE(DeleteFileA(nullptr));
}

}  // namespace
