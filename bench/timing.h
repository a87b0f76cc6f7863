// Wall-clock timing of repeated runs: one run to warm up, then the median of
// the runs that follow.
#pragma once

#include <functional>
#include <vector>

double NowSeconds();
double Median(std::vector<double> values);

struct Timing {
  bool ok = false;  // every run succeeded
  double median = 0;  // seconds
};

Timing TimeRuns(int runs, const std::function<bool()>& run);
