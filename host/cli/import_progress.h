// Progress of an import on a terminal: while it lives, every row call of the
// record also prints its percent.
#pragma once

#include <stdio.h>

#include "filter_api/filter_record.h"

class ImportProgress {
 public:
  // Shows progress on out when enabled; the record's putRowsProc is wrapped
  // and restored at the end.
  ImportProgress(FilterRecord* record, FILE* out, bool enabled);
  ~ImportProgress();
  ImportProgress(const ImportProgress&) = delete;
  ImportProgress& operator=(const ImportProgress&) = delete;

  // Enabled when stderr is a terminal.
  static bool ForStderr();

 private:
  static int WINAPI PutRows(void* data, int32_t firstRow, int32_t zero, int32_t rowCount,
                            int32_t width, int32_t bytesPerRow, int32_t percent, uint32_t userData);

  FilterRecord* record_;
  PutRowsProc hostPutRows_ = nullptr;
  FILE* out_;
  int32_t shown_ = -1;
};
