// SPDX-License-Identifier: GPL-2.0-or-later
// What a fuzz target gives its replay program besides LLVMFuzzerTestOneInput:
// inputs made by code, the same on every run, that reach its main paths.
// They are the replay's regression inputs and the engine's seed corpus.
#pragma once

#include <vector>

#include "fuzz_bytes.h"

std::vector<Bytes> FuzzSeeds();
