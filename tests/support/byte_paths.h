// SPDX-License-Identifier: GPL-2.0-or-later
// Folders named by the system's byte strings, made and read with the
// system's own calls: on Windows the ANSI code page's bytes, which
// std::filesystem would take as UTF-8. Each platform has its form of this in
// a file of its own.
#pragma once

#include <stddef.h>

#include <filesystem>
#include <string>
#include <vector>

// A user's folder with letters beyond ASCII, a u with umlaut and an e with
// acute accent, in the bytes of Windows-1252, the ANSI code page of a
// Western European Windows.
inline const std::string kCodePageFolderName = "Ausgabe f\xFCr Jos\xE9";

// The longest path the ANSI calls of Windows take: MAX_PATH less its zero.
constexpr size_t kLongestPath = 259;

// The length of the longest name of a file the folder can take: 255 bytes on
// Linux; on Windows also no more than kLongestPath allows.
size_t LongestNameIn(const std::string& folder);
// The path as the system's byte string: on Windows in the ANSI code page,
// where the path's string() gives UTF-8.
std::string PathBytes(const std::filesystem::path& path);
// Makes one folder; false when it cannot.
bool MakeFolder(const std::string& path);
// The names in a folder, sorted, without "." and ".."; empty when the folder
// cannot be read.
std::vector<std::string> FolderNames(const std::string& folder);
// A name for a folder in parent that makes parent/NAME/file kLongestPath
// bytes long.
inline std::string NameForLongestPath(const std::string& parent, const std::string& file) {
  return std::string(kLongestPath - parent.size() - 1 - file.size() - 1, 'L');
}
