// SPDX-License-Identifier: GPL-2.0-or-later
// The EPS half of the benchmark.
#pragma once

#include "bench_options.h"

// Writes the inputs, measures every case and prints the table and the targets;
// false when the inputs or the filter could not be had.
bool RunEpsBench(const BenchOptions& options);
