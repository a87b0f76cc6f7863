// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/input_file.h"

#include "host_platform.h"

// Holds an input file's contents for a record, as a mapping or as bytes in memory. SetRecordFile
// hands out pointers into the InputFile, so it must stay alive and unchanged while the record is
// in use.
InputFile::~InputFile() { UnmapFile(&mapping); }

std::span<const uint8_t> InputFile::Contents() const {
  if (mapping.address) return {mapping.address, mapping.size};
  return {bytes.data(), bytes.size()};
}

bool ReadFileBytes(const std::string& path, uint64_t maxSize, std::vector<uint8_t>* bytes,
                   std::string* error) {
  return ReadRegularFile(path, maxSize, bytes, error);
}

bool InputFile::Changed() const { return MappingLostBytes(mapping); }

// An empty file maps to nothing and is handed over as no bytes.
bool ReadInputFile(const std::string& path, InputFile* file, std::string* error) {
  UnmapFile(&file->mapping);
  // An empty file leaves no mapping, and Contents would then return bytes left from an earlier
  // use.
  file->bytes.clear();
  file->path = path;
  return MapRegularFile(path, kMaxInputFileSize, &file->mapping, error);
}

void SetRecordFile(FilterRecord& record, InputFile& file) {
  std::span<const uint8_t> contents = file.Contents();
  record.filePath = file.path.data();
  // The cast only drops const; mapped pages stay read-only.
  record.fileData = const_cast<uint8_t*>(contents.data());
  record.fileSize = (uint32_t)contents.size();
}
