#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "module_state.h"

namespace {

class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    memset(&record_, 0, sizeof record_);
    rememberedPath[0] = '\0';
    rememberedSelection = {0, 0};
  }

  PageSelection* Select(const char* path, uint32_t flags = 0) {
    path_ = path ? path : "";
    record_.filePath = path ? path_.data() : nullptr;
    record_.flags = flags;
    return SelectionForCommand(&record_, &scratch_);
  }

  FilterRecord record_;
  std::string path_;
  PageSelection scratch_ = {7, 7};
};

TEST_F(Selection, NewPathIsRememberedWithPageZeroAt72Dpi) {
  rememberedSelection = {3, 5};
  PageSelection* selection = Select("/docs/a.pdf");
  EXPECT_EQ(selection, &rememberedSelection);
  EXPECT_EQ(selection->resolutionIndex, 0);
  EXPECT_EQ(selection->pageIndex, 0);
  EXPECT_STREQ(rememberedPath, "/docs/a.pdf");
}

TEST_F(Selection, SamePathKeepsTheChoice) {
  Select("/docs/a.pdf")->pageIndex = 4;
  rememberedSelection.resolutionIndex = 2;
  PageSelection* selection = Select("/docs/a.pdf");
  EXPECT_EQ(selection->pageIndex, 4);
  EXPECT_EQ(selection->resolutionIndex, 2);
}

TEST_F(Selection, OtherPathsReset) {
  for (const char* other : {"/docs/A.pdf", "/docs/a.pdf ", "/docs/a.pd", "/docs/b.pdf", ""}) {
    Select("/docs/a.pdf");
    rememberedSelection = {1, 3};
    PageSelection* selection = Select(other);
    EXPECT_EQ(selection->pageIndex, 0) << other;
    EXPECT_EQ(selection->resolutionIndex, 0) << other;
    EXPECT_STREQ(rememberedPath, other);
  }
}

TEST_F(Selection, PreviewWorksOnItsOwnSelection) {
  Select("/docs/a.pdf");
  rememberedSelection = {2, 6};
  for (const char* path : {"/docs/a.pdf", "/docs/other.pdf"}) {
    PageSelection* selection = Select(path, FlagPreview | FlagNoDialog);
    EXPECT_EQ(selection, &scratch_);
    EXPECT_EQ(selection->resolutionIndex, 0);
    EXPECT_EQ(selection->pageIndex, 0);
    selection->pageIndex = 9;
    EXPECT_STREQ(rememberedPath, "/docs/a.pdf");
    EXPECT_EQ(rememberedSelection.resolutionIndex, 2);
    EXPECT_EQ(rememberedSelection.pageIndex, 6);
  }
}

TEST_F(Selection, PathOf259CharactersIsKept) {
  std::string longest(MAX_PATH - 1, 'p');
  Select(longest.c_str())->pageIndex = 2;
  EXPECT_EQ(std::string(rememberedPath), longest);
  EXPECT_EQ(Select(longest.c_str())->pageIndex, 2);
}

// A path that does not fit the buffer is never written into it; every command
// on it starts again from page 0 at 72 dpi.
TEST_F(Selection, PathTooLongCountsAsNewEveryTime) {
  Select("/docs/a.pdf");
  for (size_t length : {size_t{MAX_PATH}, size_t{MAX_PATH + 1}, size_t{4096}}) {
    std::string tooLong(length, 'q');
    rememberedSelection = {1, 1};
    Select(tooLong.c_str())->pageIndex = 3;
    EXPECT_EQ(rememberedPath[0], '\0');
    EXPECT_EQ(Select(tooLong.c_str())->pageIndex, 0);
  }
  EXPECT_EQ(Select("/docs/a.pdf")->pageIndex, 0);
}

TEST_F(Selection, MissingPathCountsAsNew) {
  Select("/docs/a.pdf");
  rememberedSelection = {1, 1};
  PageSelection* selection = Select(nullptr);
  EXPECT_EQ(selection->pageIndex, 0);
  EXPECT_EQ(selection->resolutionIndex, 0);
  EXPECT_EQ(rememberedPath[0], '\0');
}

}  // namespace
