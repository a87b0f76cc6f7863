// SPDX-License-Identifier: GPL-2.0-or-later
#include "temp_folder.h"

#include <filesystem>
#include <random>

#include "byte_paths.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::random_device seed;
  std::mt19937 random(seed());
  const fs::path parent = fs::temp_directory_path();
  // create_directory answers false for a name that is taken; a new name is
  // drawn until one is free.
  fs::path candidate;
  do {
    candidate = parent / ("test-" + std::to_string(random()));
  } while (!fs::create_directory(candidate));
  path_ = candidate;
  folder_ = PathBytes(candidate);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TempFolder::Path(const std::string& name) const { return folder_ + "/" + name; }

bool FolderIsEmpty(const std::string& folder) {
  std::error_code error;
  return fs::is_directory(folder, error) && fs::is_empty(folder, error) && !error;
}
