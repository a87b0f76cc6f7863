// SPDX-License-Identifier: GPL-2.0-or-later
// filterhost place, the whole command a person runs (the dialog, the preview
// and the EPS, written to a folder), on one page against pdftocairo -eps,
// and under Wine for the Windows build when one is named.
#pragma once

#include <string>
#include <vector>

#include "bench_options.h"

void MeasurePlaceCommand(const std::string& name, const std::string& pdf,
                         const BenchOptions& options, std::vector<std::string>* targets);
