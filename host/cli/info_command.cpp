// SPDX-License-Identifier: GPL-2.0-or-later
// filterhost info FILE: the filter's image-info answer.
#include "command.h"
#include "report.h"
#include "session.h"

namespace {

// Asks the filter for its image-info answer and prints it, without importing a row. RunInfo parses
// the options, opens the session, runs CmdGetInfo on its record and prints what the filter left
// there. Wrong options end with the usage exit code, and a failure from opening the file onwards
// with the failure code.
const char kInfoUsage[] =
    "usage: filterhost info [--filter LIBRARY] FILE\n"
    "\n"
    "Sends CmdGetInfo for FILE and prints the answer: size, depth, resolution\n"
    "(dots per kilometre and DPI), palette size and status; then CmdRelease.\n"
    "The filter is pixplace.so for EPS and pageplace.so for PDF, found next to\n"
    "filterhost, unless --filter names a library. Exits 1 when the filter fails.\n";

// Knows no options but the common ones, so an argument they do not take is an error.
bool ParseInfoOptions(int argc, char** argv, CommonOptions* options, std::string* error) {
  OptionsSeen seen;
  for (int i = 1; i < argc; ++i) {
    if (!seen.First(argv[i], error)) return false;
    ArgResult taken = TakeCommonArg(argc, argv, &i, options, error);
    if (taken == ArgResult::Error) return false;
    if (taken == ArgResult::NotMine) {
      *error = std::string("unknown option ") + argv[i];
      return false;
    }
  }
  // --help needs no input file.
  return options->help || CheckInput(*options, error);
}

int RunInfo(int argc, char** argv) {
  CommonOptions options;
  std::string error;
  if (!ParseInfoOptions(argc, argv, &options, &error)) {
    fprintf(stderr, "filterhost info: %s\n%s", error.c_str(), kInfoUsage);
    return kExitUsage;
  }
  if (options.help) {
    fputs(kInfoUsage, stdout);
    return kExitOk;
  }
  FilterSession session;
  if (!session.Open(options, &error)) {
    fprintf(stderr, "filterhost info: %s\n", error.c_str());
    return kExitFailed;
  }
  printf("filter: %s\n", session.FilterPath().c_str());
  if (!RunAndReport(session, CmdGetInfo, "CmdGetInfo")) return kExitFailed;
  PrintInfoAnswer(stdout, session.Record());
  // A successful status is not enough for exit code 0; the answer must also describe an image.
  if (!AnsweredAnImage(session, "filterhost info",
                       "'filterhost place FILE -o DIR --password-prompt' asks for it"))
    return kExitFailed;
  return kExitOk;
}

}  // namespace

const CliCommand kInfoCommand = {"info", "print the image-info answer for a file", RunInfo};
