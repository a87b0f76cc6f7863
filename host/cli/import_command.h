// SPDX-License-Identifier: GPL-2.0-or-later
// The options of filterhost import, and its progress on a terminal.
#pragma once

#include <stdio.h>

#include <string>

#include "args.h"
#include "filter_api/filter_record.h"

// The options for EPS files: the frame to crop or scale to, the preview
// instead of the image, and where to write the extra data and the clipping
// path.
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

// The options of filterhost import.
struct ImportOptions {
  CommonOptions common;
  std::string output;  // the PNG to write
  EpsImportOptions eps;
};

extern const char kImportUsage[];

bool ParseImportOptions(int argc, char** argv, ImportOptions* options, std::string* error);

// Progress of an import on a terminal: while it lives, every row call of the
// record also prints its percent.
class ImportProgress {
 public:
  // Shows progress on out when enabled; the record's putRowsProc is wrapped
  // and restored at the end.
  ImportProgress(FilterRecord* record, FILE* out, bool enabled);
  ~ImportProgress();
  ImportProgress(const ImportProgress&) = delete;
  ImportProgress& operator=(const ImportProgress&) = delete;

  // Enabled when stderr is a terminal.
  static bool ForStderr();

 private:
  static int WINAPI PutRows(void* data, int32_t firstRow, int32_t zero, int32_t rowCount,
                            int32_t width, int32_t bytesPerRow, int32_t percent, uint32_t userData);

  FilterRecord* record_;
  PutRowsProc hostPutRows_ = nullptr;
  FILE* out_;
  int32_t shown_ = -1;
};
