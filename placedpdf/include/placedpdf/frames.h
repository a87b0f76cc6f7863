// SPDX-License-Identifier: GPL-2.0-or-later
// Exception frames. A failure inside the library jumps with longjmp to the
// innermost open frame. The frame stack is an array of words; each frame
// takes two: the address of a jmp_buf and the frame's restore procedure.
//
//   jmp_buf env;
//   gExceptionStackTop[0] = &env;                                  // open
//   gExceptionStackTop[1] = reinterpret_cast<void*>(&RestoreFrame);
//   gExceptionStackTop += 2;
//   if (setjmp(env) == 0) {
//     ... library calls ...
//     gExceptionStackTop -= 2;                                     // normal end
//   } else {
//     gExceptionStackTop -= 2;                                     // entered by a failure
//     int32_t error = gExceptionErrorCode;
//     ... release what was acquired, maybe ASRaise(1) ...
//   }
//
// Nothing that needs a destructor may live on the stack between the open and
// a raise, and a function must close its frame before it returns.
#pragma once

#include <stdint.h>

#include "types.h"

// The first free word of the frame stack.
PLACEDPDF_API void** gExceptionStackTop;
// The error of the failure that entered the current handler.
PLACEDPDF_API int32_t gExceptionErrorCode;

// Restore procedure of a frame: called by ASRaise just before it jumps into
// the frame. Ends the process when the frame stack has been overrun or
// popped below its base, since no handler can then be trusted.
PLACEDPDF_API void RestoreFrame(void);

// Stores error in gExceptionErrorCode and jumps to the innermost open frame.
// Without an open frame the failure cannot be handled: the process ends with
// a message naming the error.
PLACEDPDF_API __attribute__((noreturn)) void ASRaise(int32_t error);
