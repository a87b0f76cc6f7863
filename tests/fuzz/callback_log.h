// SPDX-License-Identifier: GPL-2.0-or-later
// The record's putRowsProc and progressProc for fuzzing: every call is kept
// with the record's status at that moment, and the bytes a row call hands
// over are all read, so that the sanitizer sees a row buffer that is short.
#pragma once

#include <stdint.h>

#include <vector>

#include "filter_api/filter_record.h"
#include "host/callback_recorder.h"  // ProgressCall

struct RowsCall {
  const void* data;
  int32_t firstRow, zero, rowCount, width, bytesPerRow, percent;
  uint32_t userData;
  int32_t statusThen;  // the record's status when the call came
  int answer;
  uint64_t digest;  // of the bytes the call handed over
};

class CallbackLog {
 public:
  // Puts both callbacks and their opaque values into the record. The
  // refuseAt-th putRowsProc call (1 is the first) is answered 0, every
  // other one 1; 0 refuses none.
  void Install(FilterRecord* record, int refuseAt);

  std::vector<RowsCall> rows;
  std::vector<ProgressCall> progress;

 private:
  static int WINAPI PutRows(void* data, int32_t firstRow, int32_t zero, int32_t rowCount,
                            int32_t width, int32_t bytesPerRow, int32_t percent, uint32_t userData);
  static void WINAPI Progress(int32_t percent, uint32_t progressData);

  const FilterRecord* record_ = nullptr;
  int refuseAt_ = 0;
};
