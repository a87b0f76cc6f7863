// SPDX-License-Identifier: GPL-2.0-or-later
#include "preview_fixtures.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

// Works out which screen colours a test image should show, measures how far another picture is
// from them, and makes the files that carry previews. ExpectedRgb takes the image pixel by pixel
// through PixelRgb, which picks the conversion by bit depth and uses Ink to darken a colorant by
// black. LargestDifference then compares two pictures of that form.
uint8_t Ink(uint8_t colorant, uint8_t black) {
  return uint8_t(((255 - colorant) * (255 - black) + 127) / 255);
}

void PixelRgb(const EpsImage& image, int32_t x, int32_t y, uint8_t* rgb) {
  const uint8_t* row = image.Row(y);
  switch (image.BitsPerPixel()) {
    case 1:
      // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1 shifted right by 5.
      rgb[0] = rgb[1] = rgb[2] = (row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0;
      return;
    case 8:
      rgb[0] = rgb[1] = rgb[2] = row[x];
      return;
    case 24:
      for (int c = 0; c < 3; ++c) rgb[c] = row[3 * x + c];
      return;
    default:
      // With C 100 and K 50, Ink gives (155 * 205 + 127) / 255 = 125; without the 127, 124.6 would
      // be cut to 124.
      for (int c = 0; c < 3; ++c) rgb[c] = Ink(row[4 * x + c], row[4 * x + 3]);
  }
}

}  // namespace

RgbImage ExpectedRgb(const EpsImage& image) {
  RgbImage rgb;
  rgb.width = image.width;
  rgb.height = image.height;
  rgb.pixels.resize(size_t(image.width) * image.height * 3);
  for (int32_t y = 0; y < image.height; ++y)
    for (int32_t x = 0; x < image.width; ++x)
      PixelRgb(image, x, y, &rgb.pixels[3 * (size_t(y) * image.width + x)]);
  return rgb;
}

int LargestDifference(const RgbImage& a, const RgbImage& b) {
  // Checked first because the loop indexes both pictures by the size of a.
  if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return -1;
  int largest = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    largest = std::max(largest, abs(int(a.pixels[i]) - int(b.pixels[i])));
  return largest;
}

Bytes DosEps(const EpsImage& image, const Bytes& wmf, const Bytes& tiff) {
  EpsOptions options;
  options.dosContainer = true;
  options.wmfPreview = wmf;
  options.tiffPreview = tiff;
  return WriteEps(image, options);
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}
