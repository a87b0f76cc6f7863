// SPDX-License-Identifier: GPL-2.0-or-later
// The file the commands of a record run on, as the record hands it to a
// filter: mapped into memory from disk, or bytes given in memory.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <span>
#include <string>
#include <vector>

#include "filter_api/filter_record.h"
#include "host/host_api.h"

// A whole file mapped read-only; empty when nothing is mapped.
struct FileMapping {
  const uint8_t* address = nullptr;
  size_t size = 0;
};

struct HOST_API InputFile {
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // The mapped file, or else the bytes given in memory.
  std::span<const uint8_t> Contents() const;
  // Whether the mapped file became shorter while it was read, so that what
  // lay past its new end read as zeros: what was made of it is not to be
  // trusted.
  bool Changed() const;

  std::string path;
  std::vector<uint8_t> bytes;
  FileMapping mapping;
};

// Files larger than this are refused: the record counts bytes in 32 bits
// and the process has a 32-bit address space.
constexpr uint64_t kMaxInputFileSize = 1024ULL * 1024 * 1024;

// Maps the file at path into file, in place of what it held. Only regular
// files are taken: a device, a folder or a FIFO is refused without being
// read, so that nothing waits for a writer.
HOST_API bool ReadInputFile(const std::string& path, InputFile* file, std::string* error);

// Points filePath, fileData and fileSize of the record at the file, which
// must outlive the commands run on the record.
HOST_API void SetRecordFile(FilterRecord& record, InputFile& file);

// Reads a whole regular file of at most maxSize bytes.
HOST_API bool ReadFileBytes(const std::string& path, uint64_t maxSize, std::vector<uint8_t>* bytes,
                            std::string* error);
