// SPDX-License-Identifier: GPL-2.0-or-later
#include "args.h"

#include <string.h>

bool TakeValue(int argc, char** argv, int* i, std::string* value, std::string* error) {
  // On failure *i still points at the option. On success it moves to the value, so the caller's
  // loop steps past both.
  if (*i + 1 >= argc) {
    *error = std::string(argv[*i]) + " needs a value";
    return false;
  }
  *value = argv[++*i];
  return true;
}

ArgResult TakeCommonArg(int argc, char** argv, int* i, CommonOptions* options, std::string* error) {
  const char* arg = argv[*i];
  if (strcmp(arg, "--help") == 0 || strcmp(arg, "-h") == 0) {
    options->help = true;
    return ArgResult::Taken;
  }
  if (strcmp(arg, "--filter") == 0) {
    return TakeValue(argc, argv, i, &options->filter, error) ? ArgResult::Taken : ArgResult::Error;
  }
  // A lone "-" is not an option here and is taken as the input name.
  if (arg[0] == '-' && arg[1] != 0) return ArgResult::NotMine;
  if (!options->input.empty()) {
    *error = "more than one input file";
    return ArgResult::Error;
  }
  options->input = arg;
  return ArgResult::Taken;
}

bool OptionsSeen::First(const char* arg, std::string* error) {
  if (arg[0] != '-' || arg[1] == 0) return true;
  // Both spellings are stored as "-o", so "-o a --output b" counts as a repeat, while the message
  // quotes the spelling typed.
  std::string name = strcmp(arg, "--output") == 0 ? "-o" : arg;
  for (const std::string& given : seen_) {
    if (given != name) continue;
    *error = std::string(arg) + " is given more than once";
    return false;
  }
  seen_.push_back(name);
  return true;
}

bool CheckInput(const CommonOptions& options, std::string* error) {
  // *error is left untouched when there is an input.
  if (options.input.empty()) *error = "no input file";
  return !options.input.empty();
}
