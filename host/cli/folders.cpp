// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli_platform.h"

// A folder that cannot be made but is there (a drive's root, which
// CreateDirectoryA does not make) is taken as made before.
bool MakeFolders(const std::string& folder, bool* made, std::string* error) {
  *made = false;
  NewFolder result = MakeFolder(folder, error);
  const std::string parent = ParentFolder(folder);
  if (result == NewFolder::NoParent && !parent.empty() && parent != folder) {
    bool parentMade = false;
    if (!MakeFolders(parent, &parentMade, error)) return false;
    result = MakeFolder(folder, error);
  }
  *made = result == NewFolder::Made;
  if (*made || IsFolder(folder)) return true;
  if (result == NewFolder::Exists) *error = folder + " is not a folder";
  return false;
}
