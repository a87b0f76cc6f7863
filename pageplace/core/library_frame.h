// SPDX-License-Identifier: GPL-2.0-or-later
// Exception frames of the PDF library around the filter's own code.
//
// A failure inside the library jumps with longjmp into the innermost open
// frame. RunInFrame opens the frame and calls body inside it, so the jump
// lands in RunInFrame, which is still running. Whatever body leaves on its
// own stack is dropped by the jump: body must hold nothing that needs a
// destructor, and keeps every handle it acquires in the caller's variables so
// the caller can release it on both ways out.
#pragma once

#include <setjmp.h>
#include <stdint.h>

#include "failure_mapping.h"
#include "filter_api/filter_record.h"
#include "placedpdf/placedpdf.h"

// The error code of the filter's own failures.
constexpr int32_t kFilterFailure = 1;

// Runs body() inside a frame. Returns true when body ran to its end; false
// after a failure, with its error code in *error.
template <class Body>
bool RunInFrame(Body&& body, int32_t* error) {
  jmp_buf env;
  gExceptionStackTop[0] = &env;
  gExceptionStackTop[1] = reinterpret_cast<void*>(&RestoreFrame);
  gExceptionStackTop += 2;
  if (setjmp(env) == 0) {
    body();
    gExceptionStackTop -= 2;
    return true;
  }
  gExceptionStackTop -= 2;
  *error = gExceptionErrorCode;
  return false;
}

// Runs body() inside a frame and maps a failure into record->status.
template <class Body>
bool RunMapped(FilterRecord* record, Body&& body) {
  int32_t error = 0;
  if (RunInFrame(body, &error)) return true;
  MapLibraryError(static_cast<uint32_t>(error), record);
  return false;
}

// Runs a release call inside a frame. A failed release is mapped and tried
// once more, so that a passing failure leaves no handle behind.
template <class Release>
bool RunRelease(FilterRecord* record, Release&& release) {
  return RunMapped(record, release) || RunMapped(record, release);
}

// Runs body() inside a frame for calls whose failure leaves nothing to do.
template <class Body>
void RunIgnoringFailure(Body&& body) {
  int32_t error = 0;
  RunInFrame(body, &error);
}

// Stores status unless the record already holds one: the first one wins.
inline void SetStatus(FilterRecord* record, int32_t status) {
  if (record->status == 0) record->status = status;
}

// Stores status, then raises the filter's own failure.
[[noreturn]] inline void FailWith(FilterRecord* record, int32_t status) {
  SetStatus(record, status);
  ASRaise(kFilterFailure);
}
