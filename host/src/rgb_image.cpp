// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/rgb_image.h"

#include "rgb_row.h"

namespace {

// Turns the kept rows of a RowImage into 8-bit red, green, blue triples. ToRgb has CheckImage
// accept the image, fills the output with white and passes each kept row to RowToRgb, which calls
// Pixel once per pixel. The depth picks the branch in Pixel. RowToRgb checks nothing itself, so a
// direct caller must first have the depth accepted by CanConvertToRgb.
struct Rgb {
  uint8_t r, g, b;
};

const Rgb kWhite = {255, 255, 255};

// A palette of 6 bytes holds entries 0 and 1; index 2 would need 9 bytes and gives the fallback.
Rgb PaletteEntry(const std::vector<uint8_t>& palette, unsigned index, Rgb fallback) {
  if ((index + 1) * 3 > palette.size()) return fallback;
  return {palette[index * 3], palette[index * 3 + 1], palette[index * 3 + 2]};
}

// Light left by one ink and black together, 127 being there for rounding: 55 and 155 give (200 *
// 100 + 127) / 255 = 78.
uint8_t Ink(uint8_t colorant, uint8_t black) {
  return (uint8_t)(((255 - colorant) * (255 - black) + 127) / 255);
}

Rgb Pixel(const RowImage& image, const uint8_t* row, int32_t x) {
  const std::vector<uint8_t>& palette = image.Palette();
  switch (image.BitsPerPixel()) {
    case 1: {
      // The leftmost pixel is the highest bit: x = 10 shifts row[1] right by 5.
      unsigned bit = (row[x / 8] >> (7 - x % 8)) & 1;
      if (palette.size() >= 6) return PaletteEntry(palette, bit, kWhite);
      return bit ? kWhite : Rgb{0, 0, 0};
    }
    case 8:
      if (palette.empty()) return {row[x], row[x], row[x]};
      return PaletteEntry(palette, row[x], Rgb{0, 0, 0});
    case 24: {
      const uint8_t* p = row + 3 * x;
      // Stored as blue, green, red.
      return {p[2], p[1], p[0]};
    }
    default: {
      const uint8_t* p = row + 4 * x;
      return {Ink(p[0], p[3]), Ink(p[1], p[3]), Ink(p[2], p[3])};
    }
  }
}

bool CheckImage(const RowImage& image, std::string* error) {
  int32_t depth = image.BitsPerPixel();
  if (!CanConvertToRgb(depth)) {
    *error = "cannot convert rows of " + std::to_string(depth) + " bits per pixel";
    return false;
  }
  if (image.Empty() || image.Width() < 1) {
    *error = "no rows were delivered";
    return false;
  }
  if ((int64_t)image.Width() * image.Height() * 3 > kMaxRgbBytes) {
    *error = "image of " + std::to_string(image.Width()) + " x " + std::to_string(image.Height()) +
             " pixels is too large";
    return false;
  }
  return true;
}

}  // namespace

bool CanConvertToRgb(int32_t bitsPerPixel) {
  return bitsPerPixel == 1 || bitsPerPixel == 8 || bitsPerPixel == 24 || bitsPerPixel == 32;
}

void RowToRgb(const RowImage& image, const uint8_t* row, uint8_t* rgb) {
  for (int32_t x = 0; x < image.Width(); ++x) {
    Rgb pixel = Pixel(image, row, x);
    rgb[3 * x] = pixel.r;
    rgb[3 * x + 1] = pixel.g;
    rgb[3 * x + 2] = pixel.b;
  }
}

bool ToRgb(const RowImage& image, RgbImage* out, std::string* error) {
  if (!CheckImage(image, error)) return false;
  out->width = image.Width();
  out->height = (int32_t)image.Height();
  out->pixels.assign((size_t)out->width * out->height * 3, 255);
  for (int32_t y = 0; y < out->height; ++y) {
    const std::vector<uint8_t>* row = image.Row(image.FirstRow() + y);
    if (!row) continue;
    RowToRgb(image, row->data(), out->pixels.data() + (size_t)y * out->width * 3);
  }
  return true;
}
