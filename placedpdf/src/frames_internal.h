// SPDX-License-Identifier: GPL-2.0-or-later
// The library's side of the exception frames: checks of the frame stack and
// frames of its own around calls into client procedures.
#pragma once

#include <setjmp.h>
#include <stdint.h>

#include "placedpdf/errors.h"
#include "placedpdf/frames.h"

constexpr int32_t kMaxFrames = 256;

// Ends the process when a client has overrun the stack or popped below it.
void CheckFrameStack();
int32_t FrameDepth();
void PushFrame(jmp_buf* env);
void PopFrame();

// Runs call (a client procedure) inside a frame of the library's own, so
// that a failure the client raises comes back as an error code, never as a
// jump through the library. Answers 0 or that error.
template <class Call>
int32_t CallClient(Call&& call) {
  jmp_buf env;
  PushFrame(&env);
  if (setjmp(env) == 0) {
    call();
    PopFrame();
    return 0;
  }
  PopFrame();
  return gExceptionErrorCode != 0 ? gExceptionErrorCode : PdfErrGeneral;
}
