// SPDX-License-Identifier: GPL-2.0-or-later
// A filter library loaded with dlopen, and its FilterEntry.
#pragma once

#include <stdint.h>

#include <string>

#include "filter_api/filter_record.h"
#include "host/host_api.h"

class HOST_API FilterLibrary {
 public:
  FilterLibrary() = default;
  ~FilterLibrary();
  FilterLibrary(const FilterLibrary&) = delete;
  FilterLibrary& operator=(const FilterLibrary&) = delete;

  // Loads the library at path and resolves FilterEntry; on failure returns
  // false and keeps the reason for Error().
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return entry_ != nullptr; }
  const std::string& Path() const { return path_; }
  const std::string& Error() const { return error_; }

  int Call(uint32_t command, FilterRecord* record) const;

 private:
  void* handle_ = nullptr;
  FilterEntryProc entry_ = nullptr;
  std::string path_;
  std::string error_;
};
