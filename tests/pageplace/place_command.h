// SPDX-License-Identifier: GPL-2.0-or-later
// The fixture and helper of the filterhost place cases.
#pragma once

#include <string>
#include <vector>

#include "placement_fixture.h"

using PlaceCommand = Placement;

// RunCapturing with standard error in the same file as standard output.
inline int RunCapturingBoth(const std::vector<std::string>& argv, const std::string& outputPath) {
  ProgramOptions options;
  options.errorIntoOutput = true;
  return RunCapturing(argv, outputPath, options);
}
