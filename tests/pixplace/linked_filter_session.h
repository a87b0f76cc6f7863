// SPDX-License-Identifier: GPL-2.0-or-later
// One record over an exactly-sized copy of a file, driven through the entry
// point of the filter linked into the test program, without a host, with
// every putRowsProc call recorded.
#pragma once

#include <stdint.h>

#include <vector>

#include "eps_fixtures.h"
#include "filter_api/filter_record.h"

struct RowCall {
  const void* data;
  int32_t firstRow, zero, rowCount, width, bytesPerRow, percent;
  uint32_t userData;
  Bytes bytes;  // rowCount * bytesPerRow bytes at data; none for the begin call
};

class LinkedFilterSession {
 public:
  explicit LinkedFilterSession(const Bytes& file);
  ~LinkedFilterSession();  // releases what the filter attached
  LinkedFilterSession(const LinkedFilterSession&) = delete;
  LinkedFilterSession& operator=(const LinkedFilterSession&) = delete;

  int Run(uint32_t command);
  int GetInfo() { return Run(CmdGetInfo); }
  int Import() { return Run(CmdImport); }
  int Release() { return Run(CmdRelease); }
  void SetFrame(int32_t left, int32_t top, int32_t right, int32_t bottom);

  // Row calls after the begin call.
  std::vector<RowCall> Rows() const;
  Bytes ExtraData() const;  // the attached block, by its size word; empty if none

  FilterRecord record{};
  std::vector<RowCall> calls;
  int beginAnswer = 1;

 private:
  static int WINAPI PutRows(void* data, int32_t firstRow, int32_t zero, int32_t rowCount,
                            int32_t width, int32_t bytesPerRow, int32_t percent, uint32_t userData);
  ExactBytes file;
};

// A file of the image with the given options, imported whole.
EpsFixture MakeFixture(int32_t width, int32_t height, int32_t depth,
                       EpsLayout layout = EpsLayout::EndPageSetup);
