// SPDX-License-Identifier: GPL-2.0-or-later
#include "filter_driver.h"

// Makes host records whose paths and bytes sit in deques the driver owns, since adding at the back
// of a deque leaves the earlier elements where they are.
bool FilterDriver::Load(const std::string& libraryPath) {
  library_.Close();
  return library_.Open(libraryPath);
}

std::unique_ptr<FilterRecord> FilterDriver::RecordForPath(const std::string& path) {
  std::unique_ptr<FilterRecord> record = host_.NewRecord();
  record->filePath = paths_.emplace_back(path).data();
  return record;
}

std::unique_ptr<FilterRecord> FilterDriver::RecordForBytes(const Bytes& bytes,
                                                           const std::string& path) {
  // With an empty path, filePath stays as the host's new record has it.
  std::unique_ptr<FilterRecord> record = path.empty() ? host_.NewRecord() : RecordForPath(path);
  const ExactBytes& file = files_.emplace_back(bytes);
  record->fileData = file.data();
  record->fileSize = file.size();
  return record;
}
