// SPDX-License-Identifier: GPL-2.0-or-later
// A TIFF picture of an image, made with libtiff, as the preview section of a
// DOS EPS file.
#pragma once

#include <stdint.h>

#include <vector>

#include "eps_writer.h"

struct TiffPreviewOptions {
  double dpi = 72;
  bool perCentimetre = false;  // store the resolution per centimetre instead of per inch
  // Red, green, blue per entry: an 8-bit image is then written as a palette
  // image of 256 entries, those missing here black.
  std::vector<uint8_t> palette;
  // The compression tag's value. With raw data the picture is one strip of
  // exactly those bytes, whether or not they decode; without, the rows are
  // written uncompressed and the tag must be 1, none.
  uint16_t compression = 1;
  std::vector<uint8_t> rawStrip;
};

// 1-bit images become bilevel (0 black), 8-bit grey, 24-bit RGB and 32-bit
// CMYK pictures. Empty when libtiff fails.
std::vector<uint8_t> WriteTiffPreview(const EpsImage& image, const TiffPreviewOptions& options);
