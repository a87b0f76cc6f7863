// SPDX-License-Identifier: GPL-2.0-or-later
// The PDF half of the benchmark.
#pragma once

#include "bench_options.h"

// Writes the inputs, measures every case and prints the tables and the
// targets; false when the inputs or the filter could not be had.
bool RunPdfBench(const BenchOptions& options);
