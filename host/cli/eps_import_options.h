// The options of filterhost import for EPS files: the frame to crop to, and
// where to write the extra data and the clipping path.
#pragma once

#include <string>

#include "args.h"
#include "filter_api/filter_record.h"

struct EpsImportOptions {
  bool hasFrame = false;
  RECT frame{};
  std::string extraPath;  // JSON of the extra-data block
  std::string clipPath;   // SVG of the clipping path over the image
};

// Takes --frame L,T,R,B, --extra OUT.json and --clip OUT.svg.
ArgResult TakeEpsImportArg(int argc, char** argv, int* i, EpsImportOptions* options,
                           std::string* error);
