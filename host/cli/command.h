// SPDX-License-Identifier: GPL-2.0-or-later
// The commands of filterhost. A command is a file of its own that defines
// one of these; main.cpp lists them.
#pragma once

// Exit codes of every command.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // the filter failed, or the result could not be written
constexpr int kExitUsage = 2;

struct CliCommand {
  const char* name;
  const char* summary;
  // argv[0] is the command's name.
  int (*run)(int argc, char** argv);
};

extern const CliCommand kInfoCommand;
extern const CliCommand kImportCommand;
extern const CliCommand kPlaceCommand;
