// SPDX-License-Identifier: GPL-2.0-or-later
#include "image_pattern.h"

namespace {

// Fills an image from formulas on pixel position alone, so equal arguments give equal bytes.
// PatternImage zeroes the buffer and calls FillRow for each row, which chooses the 1-bit, 8-bit or
// raw byte pattern.
uint8_t ComponentValue(int32_t x, int32_t y, int32_t component) {
  static const int32_t kSlopeX[4] = {5, 3, 11, 7};
  static const int32_t kSlopeY[4] = {1, 7, 2, 13};
  return uint8_t(x * kSlopeX[component % 4] + y * kSlopeY[component % 4] + 64 * component);
}

// Blocks are 3 pixels wide and 2 high: (2, 1) is clear, (3, 0) is set.
bool BitValue(int32_t x, int32_t y) { return (x / 3 + y / 2) % 2 == 1; }

void FillRow(EpsImage* image, int32_t y) {
  uint8_t* row = image->pixels.data() + size_t(y) * image->RowBytes();
  // Only set bits are written, so this relies on the zeroed buffer.
  if (image->BitsPerPixel() == 1) {
    for (int32_t x = 0; x < image->width; ++x)
      if (BitValue(x, y)) row[x / 8] |= uint8_t(0x80 >> (x % 8));
  } else if (image->bits == 8) {
    for (int32_t x = 0; x < image->width; ++x)
      for (int32_t c = 0; c < image->components; ++c)
        row[size_t(x) * image->components + c] = ComponentValue(x, y, c);
  } else {
    for (size_t i = 0; i < image->RowBytes(); ++i) row[i] = uint8_t(i * 5 + y * 3);
  }
}

}  // namespace

EpsImage PatternImage(int32_t width, int32_t height, int32_t bits, int32_t components) {
  EpsImage image;
  image.width = width;
  image.height = height;
  image.bits = bits;
  image.components = components;
  image.pixels.assign(image.RowBytes() * size_t(height), 0);
  for (int32_t y = 0; y < height; ++y) FillRow(&image, y);
  return image;
}
