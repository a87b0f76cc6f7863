// Which filter a file needs, and where the filters are.
#pragma once

#include <stdint.h>

#include <span>
#include <string>

enum class FileKind { Unknown, Eps, Pdf };

// By content first: "%!" or the DOS EPS signature C5 D0 D3 C6 is EPS, "%PDF"
// is PDF; else by the extension .eps or .pdf, in any letter case.
FileKind DetectFileKind(const std::string& path, std::span<const uint8_t> bytes);
// "pixplace.so", "pageplace.so", or null for an unknown kind.
const char* FilterFileName(FileKind kind);
// The folder of the running program, where the build puts the filters;
// empty when it cannot be found.
std::string ExecutableFolder();
