#include "callback_log.h"

#include "read_bytes.h"

namespace {

// Rows larger than this are not read; the checks refuse such calls anyway.
constexpr int64_t kMaxReadBytes = int64_t{1} << 30;

// The log travels in userData and progressData.
uint32_t OpaqueValueOf(const CallbackLog* log) {
  return uint32_t(reinterpret_cast<uintptr_t>(log));
}

CallbackLog* LogOf(uint32_t opaque) { return reinterpret_cast<CallbackLog*>(uintptr_t{opaque}); }

void ReadRows(const void* data, int32_t rowCount, int32_t bytesPerRow) {
  int64_t bytes = int64_t{rowCount} * bytesPerRow;
  if (data && rowCount > 0 && bytesPerRow > 0 && bytes <= kMaxReadBytes)
    ReadEveryByte(data, size_t(bytes));
}

}  // namespace

void CallbackLog::Install(FilterRecord* record, int refuseAt) {
  record_ = record;
  refuseAt_ = refuseAt;
  record->putRowsProc = PutRows;
  record->progressProc = Progress;
  record->userData = OpaqueValueOf(this);
  record->progressData = OpaqueValueOf(this);
}

int WINAPI CallbackLog::PutRows(void* data, int32_t firstRow, int32_t zero, int32_t rowCount,
                                int32_t width, int32_t bytesPerRow, int32_t percent,
                                uint32_t userData) {
  CallbackLog* log = LogOf(userData);
  if (rowCount != 0) ReadRows(data, rowCount, bytesPerRow);
  int answer = int(log->rows.size()) + 1 == log->refuseAt_ ? 0 : 1;
  log->rows.push_back({data, firstRow, zero, rowCount, width, bytesPerRow, percent, userData,
                       log->record_->status, answer});
  return answer;
}

void WINAPI CallbackLog::Progress(int32_t percent, uint32_t progressData) {
  LogOf(progressData)->progress.push_back({percent, progressData});
}
