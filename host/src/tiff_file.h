// SPDX-License-Identifier: GPL-2.0-or-later
// TIFF files opened with libtiff for the host's TIFF filter: quiet (libtiff's
// messages go nowhere, the filter answers with its result) and with the
// host's limit on a single allocation.
#pragma once

#include <tiffio.h>

#include <memory>

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffFile = std::unique_ptr<TIFF, TiffCloser>;

// Opens the file for reading; null when it is no TIFF libtiff can read.
TiffFile OpenTiff(const char* path);
