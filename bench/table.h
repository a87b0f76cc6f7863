// SPDX-License-Identifier: GPL-2.0-or-later
// Markdown tables of figures, printed as the rows come.
#pragma once

#include <stdio.h>

#include <string>
#include <vector>

#include "timing.h"

class Table {
 public:
  explicit Table(std::vector<std::string> headings);
  void Row(const std::vector<std::string>& cells) const;

 private:
  size_t columns;
};

std::string Seconds(const Timing& timing);              // "0.123 s", or "-" when it failed
std::string Ratio(const Timing& of, const Timing& to);  // of / to, "8.1x", or "-"
std::string Megabytes(double bytes);
std::string Fixed(double value, int decimals);
// How a target came out: "met" or "NOT MET".
std::string Verdict(bool met);
