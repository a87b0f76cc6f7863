// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "authorisation.h"

namespace {

// Every byte of the storage behind the text is zero.
bool StorageIsClearBehindText() {
  const char* storage = RememberedPassword();
  // The scan starts at the terminator and includes index kMaxPasswordLength, as the storage has
  // room for the longest text and its end.
  for (size_t i = strlen(storage); i <= kMaxPasswordLength; ++i) {
    if (storage[i] != 0) return false;
  }
  return true;
}

TEST(RememberedPassword, EmptyUntilRemembered) {
  ForgetPassword();
  EXPECT_STREQ(RememberedPassword(), "");
  RememberPassword("open sesame");
  EXPECT_STREQ(RememberedPassword(), "open sesame");
}

TEST(RememberedPassword, ForgettingWipesEveryByte) {
  // The longest text touches every byte before the terminator.
  RememberPassword(std::string(kMaxPasswordLength, 's').c_str());
  ForgetPassword();
  EXPECT_STREQ(RememberedPassword(), "");
  EXPECT_TRUE(StorageIsClearBehindText());
}

TEST(RememberedPassword, ReplacingWithAShorterOneLeavesNoTrace) {
  RememberPassword("a much longer first secret");
  RememberPassword("short");
  EXPECT_STREQ(RememberedPassword(), "short");
  EXPECT_TRUE(StorageIsClearBehindText());
}

// A longer text is kept as far as a security handler reads it, and nothing
// of it lands beyond the storage.
TEST(RememberedPassword, LongerTextIsKeptAsFarAsItIsRead) {
  for (size_t length : {kMaxPasswordLength + 1, size_t{140}, size_t{300}, size_t{5000}}) {
    RememberPassword("previous");
    std::string typed(kMaxPasswordLength, 'k');
    // Bytes to be kept are 'k' and the excess is 'x', so one byte too many would show in the
    // comparison.
    typed.resize(length, 'x');
    RememberPassword(typed.c_str());
    EXPECT_EQ(std::string(RememberedPassword()), std::string(kMaxPasswordLength, 'k')) << length;
    EXPECT_EQ(UsedPasswordLength(typed.c_str()), kMaxPasswordLength);
  }
  EXPECT_EQ(UsedPasswordLength("short"), 5u);
}

TEST(RememberedPassword, NullForgets) {
  RememberPassword("previous");
  RememberPassword(nullptr);
  EXPECT_STREQ(RememberedPassword(), "");
  EXPECT_TRUE(StorageIsClearBehindText());
}

}  // namespace
