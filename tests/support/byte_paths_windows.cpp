// SPDX-License-Identifier: GPL-2.0-or-later
#include <windows.h>

#include <algorithm>

#include "byte_paths.h"

// Works through the ANSI forms of the Win32 calls, so names stay in the code page's bytes; a
// folder of 100 bytes leaves 259 - 100 - 1 = 158 for a name.
size_t LongestNameIn(const std::string& folder) {
  return std::min<size_t>(255, kLongestPath - folder.size() - 1);
}

std::string PathBytes(const std::filesystem::path& path) {
  const std::wstring& wide = path.native();
  // WideCharToMultiByte fails on a length of zero.
  if (wide.empty()) return "";
  // This call only measures; given an explicit length, it counts no terminating zero.
  int length =
      WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(size_t(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), bytes.data(), length, nullptr,
                      nullptr);
  return bytes;
}

bool MakeFolder(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) != 0; }

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileA has already filled the first entry.
  do {
    std::string name = entry.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search, &entry));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}
