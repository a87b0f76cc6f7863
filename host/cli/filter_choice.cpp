/*
 * Decides which filter library a file needs and finds the folder to load it from. The leading
 * bytes win over the file name, so a PDF named a.eps still counts as PDF.
 */
#include "filter_choice.h"

#include <ctype.h>
#include <limits.h>
#include <string.h>
#include <unistd.h>

namespace {

// The size test comes first, so memcmp reads no bytes past the end of a short or empty file.
bool StartsWith(std::span<const uint8_t> bytes, const char* prefix, size_t length) {
  return bytes.size() >= length && memcmp(bytes.data(), prefix, length) == 0;
}

std::string LowerExtension(const std::string& path) {
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder: /a.b/file has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string extension = path.substr(dot);
  for (char& c : extension) c = (char)tolower((unsigned char)c);
  return extension;
}

}  // namespace

FileKind DetectFileKind(const std::string& path, std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, "%PDF", 4)) return FileKind::Pdf;
  if (StartsWith(bytes, "%!", 2) || StartsWith(bytes, "\xC5\xD0\xD3\xC6", 4)) {
    return FileKind::Eps;
  }
  std::string extension = LowerExtension(path);
  if (extension == ".eps") return FileKind::Eps;
  if (extension == ".pdf") return FileKind::Pdf;
  return FileKind::Unknown;
}

const char* FilterFileName(FileKind kind) {
  switch (kind) {
    case FileKind::Eps:
      return "pixplace.so";
    case FileKind::Pdf:
      return "pageplace.so";
    default:
      return nullptr;
  }
}

std::string ExecutableFolder() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  // readlink cuts a long path without an error and adds no terminator, so a full buffer counts as
  // failure.
  if (length <= 0 || length >= (ssize_t)sizeof path - 1) return "";
  path[length] = 0;
  char* slash = strrchr(path, '/');
  if (!slash) return "";
  if (slash == path) return "/";
  *slash = 0;
  return path;
}
