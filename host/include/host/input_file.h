// A file read whole into memory, as the record hands it to a filter.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "filter_api/filter_record.h"
#include "host/host_api.h"

struct HOST_API InputFile {
  std::string path;
  std::vector<uint8_t> bytes;
};

// Files larger than this are refused: the record counts bytes in 32 bits
// and the process has a 32-bit address space.
constexpr uint64_t kMaxInputFileSize = 1024ULL * 1024 * 1024;

HOST_API bool ReadInputFile(const std::string& path, InputFile* file, std::string* error);

// Points filePath, fileData and fileSize of the record at the file, which
// must outlive the commands run on the record.
HOST_API void SetRecordFile(FilterRecord& record, InputFile& file);

// Reads a whole file of at most maxSize bytes.
HOST_API bool ReadFileBytes(const std::string& path, uint64_t maxSize,
                            std::vector<uint8_t>* bytes, std::string* error);
