// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "filter_memory/testing.h"
#include "module_state.h"

namespace {

// Checks which page selection a command gets for its record and when the module's remembered path
// and choice are kept, replaced or dropped. Select fills the record and calls SelectionForCommand,
// which hands back either the module-wide rememberedSelection or, for a preview, the caller's
// scratch_. The remembered state is global and outlives a test, so it is cleared both before and
// after each one.
class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    memset(&record_, 0, sizeof record_);
    ForgetPath();
    rememberedSelection = {0, 0};
  }
  void TearDown() override {
    FilterMemoryReset();
    ForgetPath();
  }

  std::string Remembered() const { return rememberedPath ? rememberedPath : "(none)"; }

  PageSelection* Select(const char* path, uint32_t flags = 0) {
    path_ = path ? path : "";
    // The next Select overwrites this buffer, so the module can only compare an old path with a
    // new one if it holds its own copy.
    record_.filePath = path ? path_.data() : nullptr;
    record_.flags = flags;
    return SelectionForCommand(&record_, &scratch_);
  }

  FilterRecord record_;
  std::string path_;
  // Starts away from zero, so that the zeros a preview must find here are known to have been
  // written by the command.
  PageSelection scratch_ = {7, 7};
};

TEST_F(Selection, NewPathIsRememberedWithPageZeroAt72Dpi) {
  rememberedSelection = {3, 5};
  PageSelection* selection = Select("/docs/a.pdf");
  EXPECT_EQ(selection, &rememberedSelection);
  EXPECT_EQ(selection->resolutionIndex, 0);
  EXPECT_EQ(selection->pageIndex, 0);
  EXPECT_EQ(Remembered(), "/docs/a.pdf");
}

TEST_F(Selection, SamePathKeepsTheChoice) {
  Select("/docs/a.pdf")->pageIndex = 4;
  rememberedSelection.resolutionIndex = 2;
  PageSelection* selection = Select("/docs/a.pdf");
  EXPECT_EQ(selection->pageIndex, 4);
  EXPECT_EQ(selection->resolutionIndex, 2);
}

TEST_F(Selection, OtherPathsReset) {
  // Paths are compared byte for byte: a change of case, a trailing space or a missing last letter
  // each makes another file.
  for (const char* other : {"/docs/A.pdf", "/docs/a.pdf ", "/docs/a.pd", "/docs/b.pdf", ""}) {
    Select("/docs/a.pdf");
    rememberedSelection = {1, 3};
    PageSelection* selection = Select(other);
    EXPECT_EQ(selection->pageIndex, 0) << other;
    EXPECT_EQ(selection->resolutionIndex, 0) << other;
    EXPECT_EQ(Remembered(), other);
  }
}

TEST_F(Selection, PreviewWorksOnItsOwnSelection) {
  Select("/docs/a.pdf");
  // The resolution index comes first and the page index second, so this is resolution 2 on page 6.
  rememberedSelection = {2, 6};
  for (const char* path : {"/docs/a.pdf", "/docs/other.pdf"}) {
    PageSelection* selection = Select(path, FlagPreview | FlagNoDialog);
    EXPECT_EQ(selection, &scratch_);
    EXPECT_EQ(selection->resolutionIndex, 0);
    EXPECT_EQ(selection->pageIndex, 0);
    // Spoils the scratch selection, so the second round shows that it is zeroed again for each
    // command and that writing to it leaves the remembered choice alone.
    selection->pageIndex = 9;
    EXPECT_EQ(Remembered(), "/docs/a.pdf");
    EXPECT_EQ(rememberedSelection.resolutionIndex, 2);
    EXPECT_EQ(rememberedSelection.pageIndex, 6);
  }
}

// The whole path is remembered, however long, and the choice made for it
// holds; a path that differs from it in its last byte only is another file.
TEST_F(Selection, PathOfAnyLengthKeepsItsChoice) {
  for (size_t length : {size_t{MAX_PATH - 1}, size_t{MAX_PATH}, size_t{MAX_PATH + 1}, size_t{4095},
                        size_t{70000}}) {
    std::string path(length, 'p');
    Select(path.c_str())->pageIndex = 2;
    rememberedSelection.resolutionIndex = 3;
    EXPECT_EQ(Remembered(), path) << length;
    PageSelection* again = Select(path.c_str());
    EXPECT_EQ(again->pageIndex, 2) << length;
    EXPECT_EQ(again->resolutionIndex, 3) << length;
    // Only the last byte changes, which a comparison that stopped early would miss on the long
    // paths.
    path.back() = 'q';
    EXPECT_EQ(Select(path.c_str())->pageIndex, 0) << length;
  }
}

// Without memory for a new path's copy nothing is remembered and the command
// gets no selection; the next command on the path tries again.
TEST_F(Selection, NewPathWithoutMemoryGivesNoSelection) {
  Select("/docs/a.pdf")->pageIndex = 4;
  FilterMemoryFailAt(1);
  EXPECT_EQ(Select("/docs/b.pdf"), nullptr);
  EXPECT_STREQ(FilterMemoryFailedPurpose(), "remembered path");
  // The failed copy also costs the path remembered before it. That is why /docs/a.pdf comes back
  // below with page 0 and not 4.
  EXPECT_EQ(rememberedPath, nullptr);
  EXPECT_EQ(rememberedSelection.pageIndex, 0);
  FilterMemoryReset();
  EXPECT_EQ(Select("/docs/a.pdf")->pageIndex, 0);
  EXPECT_EQ(Remembered(), "/docs/a.pdf");
}

// The copy is the filters' own block, and forgetting the path gives it back.
TEST_F(Selection, ForgettingThePathFreesItsBlock) {
  int32_t before = FilterMemoryLiveBlocks();
  Select("/docs/a.pdf");
  Select("/docs/b.pdf");
  // Two paths were selected but one block remains, so taking the second path freed the copy of the
  // first.
  EXPECT_EQ(FilterMemoryLiveBlocks(), before + 1);
  ForgetPath();
  EXPECT_EQ(FilterMemoryLiveBlocks(), before);
  EXPECT_EQ(rememberedPath, nullptr);
}

TEST_F(Selection, MissingPathCountsAsNew) {
  Select("/docs/a.pdf");
  rememberedSelection = {1, 1};
  // A null path still gets a zeroed selection, unlike a failed copy, which gives null; in both
  // cases no path is remembered.
  PageSelection* selection = Select(nullptr);
  EXPECT_EQ(selection->pageIndex, 0);
  EXPECT_EQ(selection->resolutionIndex, 0);
  EXPECT_EQ(rememberedPath, nullptr);
}

}  // namespace
