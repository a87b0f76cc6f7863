// SPDX-License-Identifier: GPL-2.0-or-later
#include "timing.h"

#include <time.h>

#include <algorithm>

// Measures functions that report success as a bool and returns the median of their times. Both
// timing functions first run a case once untimed, and a failure at any point yields a default
// Timing. The monotonic clock keeps changes of the system time out of the differences.
double NowSeconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t middle = values.size() / 2;
  // For an even count the two middle values are averaged: 1, 2, 4, 8 gives 3.
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<Timing> TimeInTurns(int runs, const std::vector<Case>& cases) {
  std::vector<bool> ok(cases.size());
  // An empty function counts as failed and is never called.
  for (size_t i = 0; i < cases.size(); ++i) ok[i] = cases[i] && cases[i]();
  std::vector<std::vector<double>> times(cases.size());
  for (int k = 0; k < runs; ++k) {
    // Alternating the cases spreads slow phases of the machine over all of them.
    for (size_t i = 0; i < cases.size(); ++i) {
      if (!ok[i]) continue;
      double start = NowSeconds();
      ok[i] = cases[i]();
      times[i].push_back(NowSeconds() - start);
    }
  }
  std::vector<Timing> timings(cases.size());
  for (size_t i = 0; i < cases.size(); ++i)
    if (ok[i]) timings[i] = {true, Median(times[i])};
  return timings;
}

Timing TimeRuns(int runs, const std::function<bool()>& run) {
  if (!run()) return {};
  std::vector<double> times;
  for (int k = 0; k < runs; ++k) {
    double start = NowSeconds();
    if (!run()) return {};
    times.push_back(NowSeconds() - start);
  }
  return {true, Median(times)};
}
