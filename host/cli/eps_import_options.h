// The options of filterhost import for EPS files: the frame to crop or
// scale to, the preview instead of the image, and where to write the extra
// data and the clipping path.
#pragma once

#include <string>

#include "args.h"
#include "filter_api/filter_record.h"

struct EpsImportOptions {
  bool hasFrame = false;
  RECT frame{};
  bool scaleToFrame = false;  // FlagScaleToFrame: the whole image at the frame's size
  bool preview = false;       // FlagPreview: the DOS EPS preview, through the host's filter
  std::string extraPath;      // JSON of the extra-data block
  std::string clipPath;       // SVG of the clipping path over the image
};

// Takes --frame L,T,R,B, --scale-to-frame, --preview, --extra OUT.json and
// --clip OUT.svg.
ArgResult TakeEpsImportArg(int argc, char** argv, int* i, EpsImportOptions* options,
                           std::string* error);
// A preview import attaches no extra data, so it takes neither --extra nor
// --clip; --scale-to-frame needs the --frame to scale to.
bool CheckEpsImportOptions(const EpsImportOptions& options, std::string* error);
// The request flags the options ask for.
uint32_t EpsImportFlags(const EpsImportOptions& options);
