// SPDX-License-Identifier: GPL-2.0-or-later
// Reading colours back from what a filter delivered or wrote.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "host/row_image.h"
#include "pdf_maker.h"

// The pixel at (x, y) of a delivered 24-bit image, its bytes blue, green, red.
PatternColor DeliveredPixel(const RowImage& image, int32_t x, int32_t y);

// An image read from a binary PPM file.
struct PpmImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  PatternColor At(int x, int y) const;
};
bool ReadPpm(const std::string& path, PpmImage* image);

// Renders a PostScript file with Ghostscript at dpi, cropped to its bounding
// box; false when Ghostscript fails.
bool RenderPostScript(const std::string& psPath, int dpi, const std::string& ppmPath);

// The colours are the same within a tolerance for anti-aliasing and
// colour conversion.
bool NearColor(PatternColor a, PatternColor b);
std::string ColorText(PatternColor color);
