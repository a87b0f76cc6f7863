// SPDX-License-Identifier: GPL-2.0-or-later
// The host's temporary folder with the Win32 calls: a new folder under
// GetTempPathA's, named after the process and a counter: a name left by an
// earlier process of the same id is passed over.
#include <stdexcept>

#include "host_platform.h"
#include "platform_win32.h"

const char kPathSeparator = '\\';

namespace {

std::string TempRoot() {
  char root[MAX_PATH];
  DWORD length = GetTempPathA(sizeof root, root);
  if (length == 0 || length >= sizeof root) return ".";
  while (length > 1 && (root[length - 1] == '\\' || root[length - 1] == '/')) --length;
  return std::string(root, length);
}

}  // namespace

std::string MakeTempFolder(const std::string& prefix) {
  static unsigned made = 0;
  std::string root = TempRoot();
  for (int tries = 0; tries < 1000; ++tries) {
    std::string folder =
        root + "\\" + prefix + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made);
    if (CreateDirectoryA(folder.c_str(), nullptr)) return folder;
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw std::runtime_error("cannot make a temporary folder under " + root);
}

void RemoveTempFolder(const std::string& folder) {
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::string name = entry.cFileName;
      if (name != "." && name != "..") DeleteFileA((folder + "\\" + name).c_str());
    } while (FindNextFileA(search, &entry));
    FindClose(search);
  }
  RemoveDirectoryA(folder.c_str());
}

bool PathExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool RemoveFile(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }
