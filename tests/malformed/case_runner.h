// SPDX-License-Identifier: GPL-2.0-or-later
// Runs one case of the malformed-input table end to end: the built filter
// loaded by the substitute host, the input in an exactly sized block and in
// a file of its own, each command checked against the outcome the case
// names, and everything released at the end.
#pragma once

#include "malformed_case.h"

// Runs the steps in order on one record, then CmdRelease; reports every
// difference from the outcomes as a test failure.
void RunCase(const MalformedCase& testCase);
