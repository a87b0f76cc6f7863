// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a command's arguments: the options every command has, and the
// values of options.
#pragma once

#include <string>
#include <vector>

struct CommonOptions {
  std::string input;   // the file to import
  std::string filter;  // a filter library to use instead of the one the file asks for
  bool help = false;
};

enum class ArgResult { Taken, NotMine, Error };

// Takes argv[*i] (and its value, advancing *i) when it is --help, --filter or
// the input file. An option that is not common is left to the caller.
ArgResult TakeCommonArg(int argc, char** argv, int* i, CommonOptions* options, std::string* error);
// Takes the value of the option at argv[*i].
bool TakeValue(int argc, char** argv, int* i, std::string* value, std::string* error);
// Checks that a command got its input file.
bool CheckInput(const CommonOptions& options, std::string* error);

// The options a command line has given so far: each may come once, since a
// second value would silently take the place of the first.
class OptionsSeen {
 public:
  // False, with the reason, when argv[i] is an option given before.
  bool First(const char* arg, std::string* error);

 private:
  std::vector<std::string> seen_;
};
