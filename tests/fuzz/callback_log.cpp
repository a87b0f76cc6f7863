// SPDX-License-Identifier: GPL-2.0-or-later
#include "callback_log.h"

#include "read_bytes.h"

namespace {

// Rows larger than this are not read; the checks refuse such calls anyway.
constexpr int64_t kMaxReadBytes = int64_t{1} << 30;

// The log travels in userData and progressData.
uint32_t OpaqueValueOf(const CallbackLog* log) {
  // LogOf reverses this cast, which works only while the log's address fits in 32 bits, as it does
  // with four-byte pointers.
  return uint32_t(reinterpret_cast<uintptr_t>(log));
}

CallbackLog* LogOf(uint32_t opaque) { return reinterpret_cast<CallbackLog*>(uintptr_t{opaque}); }

// Reads the rows and returns a digest of their bytes (FNV-1a).
uint64_t ReadRows(const void* data, int32_t rowCount, int32_t bytesPerRow) {
  // Widened before multiplying: 65536 rows of 65536 bytes would overflow 32 bits.
  int64_t bytes = int64_t{rowCount} * bytesPerRow;
  if (!data || rowCount <= 0 || bytesPerRow <= 0 || bytes > kMaxReadBytes) return 0;
  ReadEveryByte(data, size_t(bytes));
  uint64_t digest = 14695981039346656037ULL;
  for (int64_t k = 0; k < bytes; ++k)
    digest = (digest ^ static_cast<const uint8_t*>(data)[k]) * 1099511628211ULL;
  return digest;
}

}  // namespace

// The record keeps this log's address, so the log must not move or die while the callbacks can
// run. Calls already logged are kept and count towards refuseAt.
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
  uint64_t digest = rowCount != 0 ? ReadRows(data, rowCount, bytesPerRow) : 0;
  // This call's number is the logged count plus one, taken before the push: with refuseAt 1 and an
  // empty log, 0 + 1 matches and the answer is 0. A refuseAt of 0 never matches.
  int answer = int(log->rows.size()) + 1 == log->refuseAt_ ? 0 : 1;
  log->rows.push_back({data, firstRow, zero, rowCount, width, bytesPerRow, percent, userData,
                       log->record_->status, answer, digest});
  return answer;
}

void WINAPI CallbackLog::Progress(int32_t percent, uint32_t progressData) {
  LogOf(progressData)->progress.push_back({percent, progressData});
}
