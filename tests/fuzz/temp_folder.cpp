/*
 * Scans the folder's entries past "." and ".."; a folder that cannot be opened counts as not
 * empty.
 */
#include "temp_folder.h"

#include <dirent.h>
#include <string.h>

bool FolderIsEmpty(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return false;
  bool empty = true;
  while (dirent* entry = readdir(dir))
    if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0) empty = false;
  closedir(dir);
  return empty;
}
