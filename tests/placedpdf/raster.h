// SPDX-License-Identifier: GPL-2.0-or-later
// 24-bit rasters of rendered pages: through the library's raster device, and
// through poppler and cairo directly for comparison.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "placedpdf/placedpdf.h"

struct Rgb {
  uint8_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

class Raster {
 public:
  Raster(int width, int height, Rgb fill);
  int Width() const { return width_; }
  int Height() const { return height_; }
  int RowBytes() const { return rowBytes_; }
  uint8_t* Bytes() { return bytes_.data(); }
  Rgb At(int x, int y) const;
  bool operator==(const Raster&) const = default;

 private:
  int width_, height_, rowBytes_;
  std::vector<uint8_t> bytes_;
};

// The device record of a raster.
PdfRasterDeviceRecord RecordFor(Raster* raster);

// Every entry of matrix times factor, as a client scales the default matrix.
PdfFixedMatrix Scaled(const PdfFixedMatrix& matrix, PdfFixed factor);

// Draws page into raster through a raster device and port with matrix;
// answers 0 or the library's error.
int32_t DrawThroughLibrary(PdfPage page, const PdfFixedMatrix& matrix, Raster* raster);

// Page index of file drawn by poppler onto white at scale points per pixel.
Raster DrawWithPoppler(const std::string& file, int index, double scale, int width, int height);

// The number of pixels whose channels differ from the other raster's by
// more than tolerance.
int CountDifferent(const Raster& a, const Raster& b, int tolerance);

// The mean difference of the channels of two rasters of one size, from 0
// to 255; 255 when their sizes differ.
double MeanDifference(const Raster& a, const Raster& b);
