// One file placed through one filter: the host, the file in memory, the
// loaded filter and the record every command runs on. CmdRelease is sent
// when the session ends, after any command has run.
#pragma once

#include <stdint.h>

#include <memory>
#include <string>

#include "args.h"
#include "host/host.h"
#include "host/input_file.h"

class FilterSession {
 public:
  FilterSession() = default;
  ~FilterSession();
  FilterSession(const FilterSession&) = delete;
  FilterSession& operator=(const FilterSession&) = delete;

  // Reads the input file and loads the filter it needs (or options.filter).
  bool Open(const CommonOptions& options, std::string* error);
  int Run(uint32_t command);

  Host& GetHost() { return host_; }
  FilterRecord& Record() { return *record_; }
  const std::string& FilterPath() const { return filter_.Path(); }

 private:
  bool LoadFilter(const CommonOptions& options, std::string* error);

  Host host_;
  InputFile file_;
  FilterLibrary filter_;
  std::unique_ptr<FilterRecord> record_;
  bool ran_ = false;
};
