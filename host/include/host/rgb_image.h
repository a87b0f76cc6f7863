// SPDX-License-Identifier: GPL-2.0-or-later
// Delivered rows turned into 8-bit red, green, blue pixels, and PNG files.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "host/row_image.h"

struct HOST_API RgbImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;  // red, green, blue per pixel, rows top to bottom
};

// Converts a delivered image, row FirstRow() at the top:
//  1 bit:  most significant bit first; 0 black, 1 white, or palette entries 0 and 1
//  8 bits: palette index (entries the palette lacks are black); grey without a palette
//  24 bits: blue, green, red
//  32 bits: four planes cyan, magenta, yellow, black, each ink 0 (none) to 255;
//           red = (255 - C) * (255 - K) / 255, and so on, rounded
// Rows in the span that were never delivered come out white. Fails for other
// depths, an empty image, or one larger than kMaxRgbBytes.
HOST_API bool ToRgb(const RowImage& image, RgbImage* out, std::string* error);

constexpr int64_t kMaxRgbBytes = 512LL * 1024 * 1024;

// The resolution a PNG file states, in the record's dots per kilometre; a
// file states none unless both are positive.
struct HOST_API PngDensity {
  int32_t x = 0;
  int32_t y = 0;
};

HOST_API bool WritePng(const std::string& path, const RgbImage& image, std::string* error,
                       PngDensity density = {});
// Writes a delivered image row by row, as ToRgb shows it, without a copy of
// it in memory and at the depth it was delivered in where PNG has that depth:
// 1 bit as 1-bit grey or a two-entry palette, 8 bits as grey or a palette;
// 24 and 32 bits, and a palette image with rows missing, as 8-bit RGB.
// Fails for the depths ToRgb refuses, an empty image, and a span of rows
// larger than kMaxPngBytes.
HOST_API bool WritePng(const std::string& path, const RowImage& image, std::string* error,
                       PngDensity density = {});
HOST_API bool ReadPng(const std::string& path, RgbImage* image, std::string* error);

// Larger than any image the filters deliver within their own limits.
constexpr int64_t kMaxPngBytes = 4LL * 1024 * 1024 * 1024;
