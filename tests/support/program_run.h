// SPDX-License-Identifier: GPL-2.0-or-later
// Runs a program and collects what it printed. The program gets its
// arguments as given, without a shell; a program named without a folder is
// looked for on the PATH. Each platform has its form of this in a file of
// its own.
#pragma once

#include <string>
#include <vector>

struct ProgramOptions {
  std::string input = {};        // what the program reads on its standard input
  bool errorIntoOutput = false;  // standard error goes into out, in the order written
  // NAME=value entries, one per name, that the program's environment holds
  // in place of this process's variables of those names.
  std::vector<std::string> environment = {};
  // When more than 0, the program is ended once it has run this many
  // seconds, and the run counts as one that a signal ended.
  int timeLimitSeconds = 0;
};

struct ProgramRun {
  // The exit code; -1 when the program did not start, or when a signal
  // ended it.
  int exitCode = -1;
  // The bytes as the program wrote them (a Windows program writing in text
  // mode ends its lines with CR LF).
  std::string out;
  std::string err;
};

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const ProgramOptions& options = {});

// The path of a file in the folder of the running program.
std::string BesideThisProgram(const std::string& name);
