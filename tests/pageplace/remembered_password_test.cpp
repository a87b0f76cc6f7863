#include <gtest/gtest.h>

#include <string>

#include "remembered_password.h"

namespace {

// Every byte of the storage behind the text is zero.
bool StorageIsClearBehindText() {
  const char* storage = RememberedPassword();
  for (size_t i = strlen(storage); i <= kMaxPasswordLength; ++i) {
    if (storage[i] != 0) return false;
  }
  return true;
}

TEST(RememberedPassword, EmptyUntilRemembered) {
  ForgetPassword();
  EXPECT_STREQ(RememberedPassword(), "");
  EXPECT_TRUE(RememberPassword("open sesame"));
  EXPECT_STREQ(RememberedPassword(), "open sesame");
}

TEST(RememberedPassword, ForgettingWipesEveryByte) {
  ASSERT_TRUE(RememberPassword(std::string(kMaxPasswordLength, 's').c_str()));
  ForgetPassword();
  EXPECT_STREQ(RememberedPassword(), "");
  EXPECT_TRUE(StorageIsClearBehindText());
}

TEST(RememberedPassword, ReplacingWithAShorterOneLeavesNoTrace) {
  ASSERT_TRUE(RememberPassword("a much longer first secret"));
  ASSERT_TRUE(RememberPassword("short"));
  EXPECT_STREQ(RememberedPassword(), "short");
  EXPECT_TRUE(StorageIsClearBehindText());
}

TEST(RememberedPassword, TooLongIsRefusedAndTheOldOneWiped) {
  ASSERT_TRUE(RememberPassword("previous"));
  EXPECT_FALSE(RememberPassword(std::string(kMaxPasswordLength + 1, 'x').c_str()));
  EXPECT_STREQ(RememberedPassword(), "");
  EXPECT_TRUE(StorageIsClearBehindText());
}

TEST(RememberedPassword, NullForgets) {
  ASSERT_TRUE(RememberPassword("previous"));
  EXPECT_TRUE(RememberPassword(nullptr));
  EXPECT_STREQ(RememberedPassword(), "");
  EXPECT_TRUE(StorageIsClearBehindText());
}

}  // namespace
