// SPDX-License-Identifier: GPL-2.0-or-later
#include "tiff_file.h"

#include <stdarg.h>

#include "host/rgb_image.h"

namespace {

// Opens TIFF files with libtiff's messages silenced and a single allocation limited to
// kMaxRgbBytes. Quiet returns 1 to mark a message as handled, which keeps libtiff from passing it
// to its global handlers.
int Quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace

TiffFile OpenTiff(const char* path) {
  if (!path) return nullptr;
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) return nullptr;
  TIFFOpenOptionsSetErrorHandlerExtR(options, Quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, Quiet, nullptr);
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxRgbBytes);
  TiffFile file(TIFFOpenExt(path, "r", options));
  // TIFFOpenExt has taken over the settings, so the options can go.
  TIFFOpenOptionsFree(options);
  return file;
}
