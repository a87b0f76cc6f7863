// SPDX-License-Identifier: GPL-2.0-or-later
// MulDiv: the percentages the readers report, rounding, zero divisors and
// results at the edge of 32 bits.
#include <limits.h>

#include "conformance.h"

namespace {

// Runs MulDiv over a table of operands and prints each result under the row's name, which must
// stay unique because it becomes the case name. A final line strings together the percentages a
// reader would show for three rows.
struct Case {
  const char* name;
  int a, b, c;
};

// MulDiv keeps a 64-bit product, so 65536*65536/65536 gives 65536. Halves round away from zero:
// 5*1/-2 is -2.5 and gives -3. A zero divisor or a result too large for 32 bits gives -1.
const Case kCases[] = {
    {"0*100/3", 0, 100, 3},
    {"1*100/3", 1, 100, 3},
    {"2*100/3", 2, 100, 3},
    {"99*100/100", 99, 100, 100},
    {"1*1/2 half up", 1, 1, 2},
    {"3*1/2 half up", 3, 1, 2},
    {"-1*1/2 half down", -1, 1, 2},
    {"-3*1/2 half down", -3, 1, 2},
    {"5*1/-2 negative divisor", 5, 1, -2},
    {"-2*-100/-3 all negative", -2, -100, -3},
    {"-2*-100/3", -2, -100, 3},
    {"2*100/-3", 2, 100, -3},
    {"1*1/3 below half", 1, 1, 3},
    {"INT_MAX*INT_MAX/INT_MAX", INT_MAX, INT_MAX, INT_MAX},
    {"65536*65536/65536", 65536, 65536, 65536},
    {"1*1/0", 1, 1, 0},
    {"0*0/0", 0, 0, 0},
    {"INT_MAX*2/1 overflow", INT_MAX, 2, 1},
    {"65536*65536/1 overflow", 65536, 65536, 1},
    {"INT_MAX*1/1", INT_MAX, 1, 1},
    {"-INT_MAX*1/1", -INT_MAX, 1, 1},
    {"INT_MIN*1/1", INT_MIN, 1, 1},
    {"INT_MIN*-1/1", INT_MIN, -1, 1},
    {"INT_MIN*1/-1", INT_MIN, 1, -1},
    {"INT_MIN*-1/-1", INT_MIN, -1, -1},
    {"INT_MIN*2/-4", INT_MIN, 2, -4},
    {"INT_MIN*1/2", INT_MIN, 1, 2},
    {"-1073741824*2/1", -1073741824, 2, 1},
};

}  // namespace

void MulDivCases() {
  for (const Case& c : kCases) Report(Text("MulDiv %s", c.name), Text("%d", MulDiv(c.a, c.b, c.c)));
  // A reader's percentages for three rows.
  std::string percents;
  // Rounding makes these 0, 33 and 67, since 200 / 3 is 66.67.
  for (int n = 0; n < 3; ++n) percents += Text("%d ", MulDiv(n, 100, 3));
  Report("MulDiv percent of 3 rows", percents);
}
