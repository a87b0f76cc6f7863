// SPDX-License-Identifier: GPL-2.0-or-later
// One filter library run through the substitute host, as a host runs it, on
// records the driver makes: over a file's path, over an exactly-sized copy
// of its bytes, or both. What a record points at lives as long as the
// driver.
#pragma once

#include <stdint.h>

#include <deque>
#include <memory>
#include <string>

#include "bytes.h"
#include "eps_fixtures.h"
#include "host/host.h"

class FilterDriver {
 public:
  explicit FilterDriver(HostOptions options = {}) : host_(options) {}

  // Loads the library in place of the one loaded; false, with the reason
  // in Error(), when it cannot.
  bool Load(const std::string& libraryPath);
  const std::string& Error() const { return library_.Error(); }

  // A new record of the host's whose filePath is path.
  std::unique_ptr<FilterRecord> RecordForPath(const std::string& path);
  // A new record whose file data is a copy of bytes, in a block of exactly
  // their size; filePath is path when one is given.
  std::unique_ptr<FilterRecord> RecordForBytes(const Bytes& bytes, const std::string& path = "");

  int Call(uint32_t command, FilterRecord* record) { return host_.Call(library_, command, record); }

  Host& GetHost() { return host_; }
  const FilterLibrary& Library() const { return library_; }

 private:
  Host host_;
  FilterLibrary library_;
  std::deque<std::string> paths_;
  std::deque<ExactBytes> files_;
};
