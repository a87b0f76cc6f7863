// SPDX-License-Identifier: GPL-2.0-or-later
#include "table.h"

// Prints Markdown tables row by row and formats the figures for their cells. The constructor fixes
// the column count, then prints the headings and the rule; later rows are fitted to that count,
// with missing cells left empty and surplus ones dropped.
Table::Table(std::vector<std::string> headings) : columns(headings.size()) {
  Row(headings);
  Row(std::vector<std::string>(columns, "---"));
}

void Table::Row(const std::vector<std::string>& cells) const {
  std::string line = "|";
  for (size_t k = 0; k < columns; ++k) line += " " + (k < cells.size() ? cells[k] : "") + " |";
  printf("%s\n", line.c_str());
  // Shows each row at once during a long run, even through a pipe.
  fflush(stdout);
}

std::string Fixed(double value, int decimals) {
  char text[64];
  snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Seconds(const Timing& timing) {
  return timing.ok ? Fixed(timing.median, 3) + " s" : "-";
}

std::string Ratio(const Timing& of, const Timing& to) {
  if (!of.ok || !to.ok || to.median <= 0) return "-";
  return Fixed(of.median / to.median, 2) + "x";
}

// A megabyte is 1e6 bytes: 840000 gives "0.84 MB", 12345678 gives "12.3 MB".
std::string Megabytes(double bytes) { return Fixed(bytes / 1e6, bytes < 1e6 ? 2 : 1) + " MB"; }

std::string Verdict(bool met) { return met ? "met" : "NOT MET"; }
