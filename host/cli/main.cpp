// SPDX-License-Identifier: GPL-2.0-or-later
// filterhost: loads an import filter and runs its commands on a file, as a
// host application would.
#include <stdio.h>
#include <string.h>

#include <exception>

#include "cli_platform.h"
#include "command.h"

namespace {

// Runs the command named by the first argument and turns its outcome into the exit code. The table
// is searched in order by main and also feeds the command list of the usage text, so an entry here
// is all that either needs.
const CliCommand* const kCommands[] = {&kInfoCommand, &kImportCommand, &kPlaceCommand};

void PrintUsage(FILE* out) {
  fprintf(out, "usage: filterhost COMMAND [options] FILE\n\ncommands:\n");
  for (const CliCommand* command : kCommands) {
    fprintf(out, "  %-8s %s\n", command->name, command->summary);
  }
  fprintf(out, "\n'filterhost COMMAND --help' describes a command.\n");
}

}  // namespace

int main(int argc, char** argv) {
  StartProgram();
  if (argc < 2) {
    PrintUsage(stderr);
    return kExitUsage;
  }
  if (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0) {
    PrintUsage(stdout);
    return kExitOk;
  }
  for (const CliCommand* command : kCommands) {
    if (strcmp(argv[1], command->name) != 0) continue;
    try {
      // The command sees its own name as argv[0], so its options start at index 1, as
      // ParsePlaceOptions expects.
      return command->run(argc - 1, argv + 1);
    } catch (const std::exception& error) {
      // An exception that leaves a command ends as a failed run, not a usage error.
      fprintf(stderr, "filterhost: %s\n", error.what());
      return kExitFailed;
    }
  }
  fprintf(stderr, "filterhost: no command '%s'\n", argv[1]);
  PrintUsage(stderr);
  return kExitUsage;
}
