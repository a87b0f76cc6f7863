// SPDX-License-Identifier: GPL-2.0-or-later
#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>

#include <algorithm>

#include "byte_paths.h"

// Hands path bytes to the POSIX calls unchanged, with NAME_MAX standing for the limit of whatever
// folder is given.
size_t LongestNameIn(const std::string&) { return NAME_MAX; }

std::string PathBytes(const std::filesystem::path& path) { return path.string(); }

// Fails too when the folder exists or its parent does not; the umask narrows 0777.
bool MakeFolder(const std::string& path) { return mkdir(path.c_str(), 0777) == 0; }

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  // readdir promises no order.
  std::sort(names.begin(), names.end());
  return names;
}
