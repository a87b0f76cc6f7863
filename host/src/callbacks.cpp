// SPDX-License-Identifier: GPL-2.0-or-later
// The record's two callbacks, served by the current host's recorder.
#include <exception>

#include "host/host.h"
#include "services.h"

// Hands the filter's row and progress calls to the recorder of the current host, as the callbacks
// receive no host themselves. Without a current host, a row call answers 0 and a progress call is
// dropped. Standard exceptions end here and do not unwind into the filter.
int WINAPI PutRowsCallback(void* data, int32_t firstRow, int32_t zero, int32_t rowCount,
                           int32_t width, int32_t bytesPerRow, int32_t percent, uint32_t userData) {
  Host* host = Host::Current();
  if (!host) return 0;
  RowCall call;
  call.firstRow = firstRow;
  call.zero = zero;
  call.rowCount = rowCount;
  call.width = width;
  call.bytesPerRow = bytesPerRow;
  call.percent = percent;
  call.userData = userData;
  try {
    // Asked before the recorder runs, and passed on so that a refused call is still logged.
    bool refuse = host->Failures().NextCallFails("putRowsProc");
    return host->Callbacks().PutRows(data, call, refuse);
  } catch (const std::exception&) {
    return 0;
  }
}

void WINAPI ProgressCallback(int32_t percent, uint32_t progressData) {
  Host* host = Host::Current();
  if (!host) return;
  try {
    host->Callbacks().Progress({percent, progressData});
  } catch (const std::exception&) {
  }
}
