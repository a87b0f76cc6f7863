// SPDX-License-Identifier: GPL-2.0-or-later
// Wall-clock timing of repeated runs: one run to warm up, then the median of
// the runs that follow.
#pragma once

#include <functional>
#include <vector>

double NowSeconds();
double Median(std::vector<double> values);

struct Timing {
  bool ok = false;    // every run succeeded
  double median = 0;  // seconds
};

Timing TimeRuns(int runs, const std::function<bool()>& run);

// Cases compared with each other: one warm-up run of each, then rounds that
// run every case once in turn, so that a change in the machine's speed meets
// them alike; the median of each. An empty case gives a failed timing and
// so does one that fails, which is then run no more.
using Case = std::function<bool()>;
std::vector<Timing> TimeInTurns(int runs, const std::vector<Case>& cases);
