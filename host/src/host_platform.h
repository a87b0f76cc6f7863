// SPDX-License-Identifier: GPL-2.0-or-later
// What the host asks of the system it runs on. Each target has its own
// definitions: linux/ for Linux, windows/ for Windows.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "host/input_file.h"

// What the target's paths put between a folder and its entries.
extern const char kPathSeparator;

// Maps the regular file at path, of at most maxSize bytes, read-only; an
// empty file maps to nothing. A device, a folder or a FIFO is refused
// without being read, so that nothing waits for a writer. False, with the
// reason in *error, when it cannot.
bool MapRegularFile(const std::string& path, uint64_t maxSize, FileMapping* mapping,
                    std::string* error);
// Releases a mapping and leaves it empty; an empty one is left alone.
void UnmapFile(FileMapping* mapping);
// Whether the file became shorter while it was mapped and a read reached
// past its new end, which then read as zeros. Only on Linux: Windows lets no
// mapped file become shorter.
bool MappingLostBytes(const FileMapping& mapping);
// Reads a whole regular file of at most maxSize bytes.
bool ReadRegularFile(const std::string& path, uint64_t maxSize, std::vector<uint8_t>* bytes,
                     std::string* error);

// Makes a new folder of this process's own under the target's folder for
// temporary files, named prefix and a unique ending; throws
// std::runtime_error when it cannot.
std::string MakeTempFolder(const std::string& prefix);
// Removes the files in folder, then the folder.
void RemoveTempFolder(const std::string& folder);
// Whether anything, a dangling link too, lies at path.
bool PathExists(const std::string& path);
bool RemoveFile(const std::string& path);
