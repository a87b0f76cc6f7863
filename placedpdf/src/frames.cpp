// SPDX-License-Identifier: GPL-2.0-or-later
#include "frames_internal.h"

#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>

namespace {

// A frame takes two words, the jmp_buf's address and then its restore procedure, so 256 frames
// need 512 words.
constexpr ptrdiff_t kFrameWords = 2 * kMaxFrames;
// Two guard words behind the stack catch a client that opens one frame too
// many before anything behind them is overwritten.
void* frameStack[kFrameWords + 2];

[[noreturn]] void Die(const char* why, int32_t error) {
  fprintf(stderr, "PDF library: %s (system %d, code %d)\n", why, (int)PdfErrorSystem(error),
          (int)PdfErrorNumber(error));
  abort();
}

bool StackIntact() {
  ptrdiff_t used = gExceptionStackTop - frameStack;
  // An odd count means that half a frame was pushed or popped.
  return used >= 0 && used <= kFrameWords && used % 2 == 0;
}

}  // namespace

void** gExceptionStackTop = frameStack;
int32_t gExceptionErrorCode = 0;

void RestoreFrame(void) {
  if (!StackIntact()) Die("the exception frame stack is damaged", gExceptionErrorCode);
}

// Jumps to the innermost frame but leaves it on the stack; the code that setjmp returns to must
// pop it, as CallClient does. The error is stored first so that it can be read there.
void ASRaise(int32_t error) {
  gExceptionErrorCode = error;
  if (!StackIntact()) Die("the exception frame stack is damaged", error);
  // An empty stack counts as intact, yet it has no frame to jump to.
  if (gExceptionStackTop == frameStack) Die("a failure was raised outside any frame", error);
  void** frame = gExceptionStackTop - 2;
  auto restore = reinterpret_cast<void (*)(void)>(frame[1]);
  if (restore) restore();
  longjmp(*static_cast<jmp_buf*>(frame[0]), 1);
}

void CheckFrameStack() {
  if (!StackIntact()) Die("the exception frame stack is damaged", gExceptionErrorCode);
}

int32_t FrameDepth() { return static_cast<int32_t>((gExceptionStackTop - frameStack) / 2); }

void PushFrame(jmp_buf* env) {
  CheckFrameStack();
  // A full stack also passes the check above, so the limit needs its own test before the two
  // writes.
  if (gExceptionStackTop - frameStack >= kFrameWords) Die("too many nested frames", 0);
  gExceptionStackTop[0] = env;
  gExceptionStackTop[1] = reinterpret_cast<void*>(&RestoreFrame);
  gExceptionStackTop += 2;
}

// Checks nothing itself, so each call must match an earlier PushFrame.
void PopFrame() { gExceptionStackTop -= 2; }
