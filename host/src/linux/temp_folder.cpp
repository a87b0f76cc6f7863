// SPDX-License-Identifier: GPL-2.0-or-later
// The host's temporary folder with the POSIX calls: made by mkdtemp under
// $TMPDIR, or /tmp.
#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "host_platform.h"

// Makes the host's temporary folder and clears it away again, with small path helpers beside it.
const char kPathSeparator = '/';

namespace {

std::string TempRoot() {
  const char* root = getenv("TMPDIR");
  // An empty TMPDIR counts as unset; otherwise the folder would land directly under the root.
  if (!root || !*root) return "/tmp";
  return root;
}

}  // namespace

std::string MakeTempFolder(const std::string& prefix) {
  std::string pattern = TempRoot() + "/" + prefix + "XXXXXX";
  // mkdtemp replaces the six X's in place, so pattern holds the real name afterwards.
  if (!mkdtemp(pattern.data())) {
    throw std::runtime_error("cannot make a temporary folder from " + pattern);
  }
  return pattern;
}

void RemoveTempFolder(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir) {
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      // unlink does not remove subfolders; if one is present, rmdir below fails and the folder
      // stays.
      if (name != "." && name != "..") unlink((folder + "/" + name).c_str());
    }
    closedir(dir);
  }
  rmdir(folder.c_str());
}

bool PathExists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0; }
