// The options of filterhost import.
#pragma once

#include <string>

#include "args.h"
#include "eps_import_options.h"

struct ImportOptions {
  CommonOptions common;
  std::string output;  // the PNG to write
  EpsImportOptions eps;
};

extern const char kImportUsage[];

bool ParseImportOptions(int argc, char** argv, ImportOptions* options, std::string* error);
