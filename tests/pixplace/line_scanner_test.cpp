// SPDX-License-Identifier: GPL-2.0-or-later
#include "line_scanner.h"

#include <gtest/gtest.h>
#include <math.h>

#include "comma_locale.h"

namespace {

// Checks how a line scanner reads words, integers and floats through chained calls that write into
// variables the caller passes. The targets start from known values, so an unchanged one shows
// where reading stopped. One table of float lines is read again under locales with a decimal
// comma, where the results must stay the same.
TEST(LineScanner, NumbersStopAtTheFirstItemThatIsNoNumber) {
  const struct {
    const char* line;
    int32_t values[4];
  } cases[] = {
      {"BoundingBox: 0 0 146 100", {0, 0, 146, 100}},
      {"BoundingBox: (atend)", {-7, -7, -7, -7}},
      {"BoundingBox: 1 2", {1, 2, -7, -7}},
      {"BoundingBox: -5 +6 7x 8", {-5, 6, 7, -7}},
      {"BoundingBox:\t1\r2\v3\f4", {1, 2, 3, 4}},
      {"BoundingBox: 99999999999 -99999999999 2147483648 -2147483648",
       {INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN}},
      {"BoundingBox: - 1", {-7, -7, -7, -7}},
      {"", {-7, -7, -7, -7}},
  };
  for (const auto& c : cases) {
    // No line in the table holds -7, so finding it means that nothing was written. For "7x 8" the
    // third call gives 7 and the x stops the fourth.
    int32_t v[4] = {-7, -7, -7, -7};
    CLineScanner(c.line).SkipWord().Int(&v[0]).Int(&v[1]).Int(&v[2]).Int(&v[3]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i], c.values[i]) << c.line << " #" << i;
  }
}

TEST(LineScanner, WordsAreCutToTheBuffer) {
  // Room for five characters and the terminator, so %Note:LongWord is cut to %Note.
  char word[6] = "xxxxx";
  int32_t after = 0;
  CLineScanner("@rax %Note:LongWord 42").SkipWord().Word(word, sizeof word).Int(&after);
  EXPECT_STREQ(word, "%Note");
  EXPECT_EQ(after, 42) << "the rest of the long word is skipped";
  char none[4] = "abc";
  CLineScanner("@rax").SkipWord().Word(none, sizeof none);
  EXPECT_STREQ(none, "abc") << "no second word leaves the buffer";
}

TEST(LineScanner, FloatsReadLikeTheHeaderWritesThem) {
  float x = -1, y = -1;
  CLineScanner("72.50 -0.25 m").Float(&x).Float(&y);
  EXPECT_FLOAT_EQ(x, 72.5f);
  EXPECT_FLOAT_EQ(y, -0.25f);
  float z = 9;
  CLineScanner("m").Float(&z);
  EXPECT_EQ(z, 9) << "no number leaves the value";
}

// Clipping path points are written with a decimal point; the host's C locale
// does not change how they read.
TEST(LineScanner, FloatsReadAlikeInEveryLocale) {
  // 1e50 overflows a float but not a double, and 1e400 overflows both; either must read as
  // infinity. In "1,5 2" the comma ends the first number and blocks the second, even in a comma
  // locale.
  const struct {
    const char* line;
    float values[3];
  } cases[] = {
      {"72.50 -0.25 m", {72.5f, -0.25f, -7}},
      {"+1.5 .5 5.", {1.5f, 0.5f, 5}},
      {"1e3 2.5E-1 -3e+2", {1000, 0.25f, -300}},
      {"1,5 2", {1, -7, -7}},
      {"+-1 2", {-7, -7, -7}},
      {"1e50 -1e50 1e-50", {HUGE_VALF, -HUGE_VALF, 0}},
      {"1e400 1e-400 -", {HUGE_VALF, 0, -7}},
      {"inf -infinity 3", {HUGE_VALF, -HUGE_VALF, 3}},
  };
  InCAndCommaLocales([&](const std::string& name) {
    for (const auto& c : cases) {
      float v[3] = {-7, -7, -7};
      CLineScanner(c.line).Float(&v[0]).Float(&v[1]).Float(&v[2]);
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(v[i], c.values[i]) << name << ": " << c.line << " #" << i;
    }
  });
}

}  // namespace
