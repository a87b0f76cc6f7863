// SPDX-License-Identifier: GPL-2.0-or-later
#include "command_run.h"

// The log keeps growing across commands, so the counts taken before the call mark where this one
// starts: with 3 rows before and 5 after, the last 2 are copied.
CommandRun RunCommand(FilterEntryProc entry, uint32_t command, FilterRecord* record,
                      const CallbackLog& log) {
  CommandRun run;
  run.command = command;
  run.address = record;
  run.before = *record;
  size_t rowsBefore = log.rows.size();
  size_t progressBefore = log.progress.size();
  run.result = entry(command, record);
  run.after = *record;
  run.rows.assign(log.rows.begin() + long(rowsBefore), log.rows.end());
  run.progress.assign(log.progress.begin() + long(progressBefore), log.progress.end());
  return run;
}
