// SPDX-License-Identifier: GPL-2.0-or-later
// A host as a 32-bit Windows program built with Microsoft's compilers treats
// a filter: its own locale, x87 arithmetic at 53 bits, calls into the filter
// with the stack aligned to 4 bytes only, the filter loaded by full path with
// LoadLibraryA for a placement and freed after it. Only the record's header
// and the host services' offsets are shared with the filters.
#pragma once

#include <stdint.h>

#include <string>

#include "filter_api/filter_record.h"
#include "platform_win32.h"

// Sets the process up as such a host's start-up code leaves it.
void EnterHostEnvironment();

// What the process holds: its handles and its private memory in bytes.
struct ProcessUsage {
  uint32_t handles;
  uint64_t privateBytes;
};
ProcessUsage MeasureProcess();

// The outcome of one placement: the answers and status of the import, and
// what it delivered (rows of the preview, bytes of the output file).
struct Placement {
  int infoAnswer = 0;
  int importAnswer = 0;
  int32_t status = 0;
  int32_t rows = 0;
  uint64_t outputBytes = 0;
  std::string boundingBox;  // the output's %%BoundingBox line, when it has one
};

class ProbeHost {
 public:
  // Loads the filter by its full path; Loaded() says whether it was.
  explicit ProbeHost(const std::string& filterPath);
  ~ProbeHost();
  ProbeHost(const ProbeHost&) = delete;
  ProbeHost& operator=(const ProbeHost&) = delete;

  bool Loaded() const { return entry_ != nullptr; }
  // Asks for the file's information, imports it as a placement does (the
  // preview rows and, where the filter writes one, an output file) and
  // releases what the import attached.
  Placement Place(const std::string& inputPath);

 private:
  HMODULE module_ = nullptr;
  FilterEntryProc entry_ = nullptr;
};
