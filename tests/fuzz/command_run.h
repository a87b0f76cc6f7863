// SPDX-License-Identifier: GPL-2.0-or-later
// One command as the checks see it: the record before and after, the
// result, and the callback calls the command made.
#pragma once

#include <stdint.h>
#include <string.h>

#include <vector>

#include "callback_log.h"
#include "filter_api/filter_record.h"

struct CommandRun {
  uint32_t command = 0;
  const FilterRecord* address = nullptr;  // the record the filter was handed
  FilterRecord before = {};
  FilterRecord after = {};
  int result = 0;
  std::vector<RowsCall> rows;
  std::vector<ProgressCall> progress;
};

inline bool SameRecord(const FilterRecord& a, const FilterRecord& b) {
  return memcmp(&a, &b, sizeof a) == 0;
}

// The records agree in every byte but those of status.
inline bool SameButStatus(const FilterRecord& a, FilterRecord b) {
  b.status = a.status;
  return SameRecord(a, b);
}

// Hands the command to the filter's entry point and keeps what it did.
CommandRun RunCommand(FilterEntryProc entry, uint32_t command, FilterRecord* record,
                      const CallbackLog& log);
