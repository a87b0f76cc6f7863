// SPDX-License-Identifier: GPL-2.0-or-later
// Programs of other projects run on the same inputs: started without a
// shell, their standard input, output and error on /dev/null.
#pragma once

#include <string>
#include <vector>

// True when name is an executable file: a path as it stands, a bare name in
// one of the folders of PATH.
bool HavePeer(const std::string& name);

// Runs argv to its end; true when it exited with 0.
bool RunPeer(const std::vector<std::string>& argv);

// The command line as a person would type it, for the report.
std::string CommandText(const std::vector<std::string>& argv);
