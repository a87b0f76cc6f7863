// SPDX-License-Identifier: GPL-2.0-or-later
// A broken promise of a filter ends the fuzzing run: the message goes to
// standard error and the process aborts, so that the engine keeps the input.
#pragma once

#include <stdio.h>
#include <stdlib.h>

#define FUZZ_CHECK(condition, what)                                              \
  do {                                                                           \
    if (!(condition)) {                                                          \
      fprintf(stderr, "%s:%d: %s (%s)\n", __FILE__, __LINE__, what, #condition); \
      abort();                                                                   \
    }                                                                            \
  } while (0)
