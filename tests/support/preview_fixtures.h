// SPDX-License-Identifier: GPL-2.0-or-later
// Inputs and expectations of the preview tests: the preview pictures of an
// image, DOS EPS files that carry them, files in a folder, and the screen
// pixels an image shows.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "eps_fixtures.h"
#include "host/rgb_image.h"

// The image's pixels as red, green, blue: 1 bit 0 black, 8 bits grey,
// 24 bits as stored, 32 bits CMYK as (255 - C) * (255 - K) / 255, rounded.
RgbImage ExpectedRgb(const EpsImage& image);

// The largest difference of any component; -1 when the sizes differ.
int LargestDifference(const RgbImage& a, const RgbImage& b);

// A DOS EPS file of the image with the given preview sections.
Bytes DosEps(const EpsImage& image, const Bytes& wmf, const Bytes& tiff);

void WriteBytes(const std::string& path, const Bytes& bytes);
