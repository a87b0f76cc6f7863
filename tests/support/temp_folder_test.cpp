// SPDX-License-Identifier: GPL-2.0-or-later
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "file_text.h"

namespace {

namespace fs = std::filesystem;

TEST(TempFolder, EachIsNewAndGoesWithWhatItHolds) {
  auto first = std::make_unique<TempFolder>();
  TempFolder second;
  EXPECT_NE(first->Folder(), second.Folder());
  EXPECT_TRUE(FolderIsEmpty(first->Folder()));
  // temp_directory_path may end in a separator; adding a name and taking its parent drops it, so
  // "/tmp/" and "/tmp" both compare as "/tmp".
  EXPECT_EQ(fs::path(first->Folder()).parent_path(),
            (fs::temp_directory_path() / "name").parent_path());

  // A copy, since Folder() returns a reference into the object that first.reset() destroys, and
  // the path is needed after that.
  const std::string folder = first->Folder();
  ASSERT_TRUE(WriteFileText(first->Path("file.txt"), "text"));
  fs::create_directory(first->Path("inner"));
  ASSERT_TRUE(WriteFileText(first->Path("inner/deeper.txt"), "more"));
  EXPECT_EQ(ReadFileText(first->Path("file.txt")), "text");
  EXPECT_FALSE(FolderIsEmpty(folder));
  first.reset();
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(fs::exists(second.Folder()));
}

TEST(TempFolder, MissingFolderIsNotEmpty) {
  TempFolder folder;
  // is_directory is false for a missing path, which ends the && chain before is_empty is asked.
  EXPECT_FALSE(FolderIsEmpty(folder.Path("absent")));
  EXPECT_EQ(ReadFileText(folder.Path("absent")), "");
  EXPECT_FALSE(WriteFileText(folder.Path("absent/file.txt"), "x"));
}

}  // namespace
