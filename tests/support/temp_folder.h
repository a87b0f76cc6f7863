// SPDX-License-Identifier: GPL-2.0-or-later
// A folder of a test's own under the system's temporary folder, removed with
// everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>

class TempFolder {
 public:
  // Throws std::filesystem::filesystem_error when no folder can be made.
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder as the system's byte string, as the programs a test runs
  // take it (byte_paths.h).
  const std::string& Folder() const { return folder_; }
  // The path of name inside the folder.
  std::string Path(const std::string& name) const;

 private:
  std::filesystem::path path_;
  std::string folder_;
};

// Whether the folder exists and holds nothing.
bool FolderIsEmpty(const std::string& folder);
