// SPDX-License-Identifier: GPL-2.0-or-later
// Failures that tests arm for the k-th call of a library call, and the check
// every library call makes on entry.
#pragma once

#include <stdint.h>

#include "frames_internal.h"

struct CallFault {
  enum Kind { None, Raise, Null } kind;
  int32_t error;
};

// Counts a call of function against the armed failures.
CallFault TakeCallFault(const char* function);

// First statement of every library call: checks the frame stack, then fires
// an armed failure by raising or by returning the given value (nothing for a
// call without a result).
#define PLACEDPDF_ENTRY(...)                                    \
  do {                                                          \
    CheckFrameStack();                                          \
    const CallFault fault_ = TakeCallFault(__func__);           \
    if (fault_.kind == CallFault::Raise) ASRaise(fault_.error); \
    if (fault_.kind == CallFault::Null) return __VA_ARGS__;     \
  } while (0)
