// SPDX-License-Identifier: GPL-2.0-or-later
#include "image_file.h"

#include <png.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>

namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Uses libpng's simplified API in two steps: the first reads the header, the second converts the
// pixels. A failure in the second leaves the size already set in the image, so callers must go by
// the return value.
bool ReadPng(const std::string& path, EpsImage* image, std::string* error) {
  png_image png;
  memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    *error = png.message;
    return false;
  }
  bool grey = (png.format & PNG_FORMAT_FLAG_COLOR) == 0;
  // Asks libpng to convert to 8-bit grey or RGB. It must be set before PNG_IMAGE_SIZE, which
  // depends on it.
  png.format = grey ? PNG_FORMAT_GRAY : PNG_FORMAT_RGB;
  image->width = int32_t(png.width);
  image->height = int32_t(png.height);
  image->bits = 8;
  image->components = grey ? 1 : 3;
  image->pixels.resize(PNG_IMAGE_SIZE(png));
  // A row stride of 0 means tightly packed rows, which is the layout EpsImage::Row expects.
  if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) {
    *error = png.message;
    return false;
  }
  return true;
}

// Binary PPM (P6) or PGM (P5) with a maximum value of 255.
bool ReadPnm(const std::string& path, EpsImage* image, std::string* error) {
  File file(fopen(path.c_str(), "rb"), fclose);
  if (!file) {
    *error = "cannot open " + path;
    return false;
  }
  char magic[3] = {};
  int width = 0, height = 0, maxValue = 0;
  // "%2s" just fits magic with its terminator. The fgetc takes the single whitespace byte after
  // the maximum value; without it the pixels would start one byte early. A header with "#"
  // comments is rejected.
  if (fscanf(file.get(), "%2s %d %d %d", magic, &width, &height, &maxValue) != 4 ||
      (strcmp(magic, "P6") != 0 && strcmp(magic, "P5") != 0) || width < 1 || height < 1 ||
      maxValue != 255 || fgetc(file.get()) == EOF) {
    *error = path + " is no binary PPM or PGM file with 8 bits per sample";
    return false;
  }
  image->width = width;
  image->height = height;
  image->bits = 8;
  image->components = magic[1] == '6' ? 3 : 1;
  image->pixels.resize(image->RowBytes() * size_t(height));
  if (fread(image->pixels.data(), 1, image->pixels.size(), file.get()) != image->pixels.size()) {
    *error = path + " ends before its pixels do";
    return false;
  }
  return true;
}

// Only the text is lowercased, so the suffix must be given in lower case: "A.PNG" ends with
// ".png".
bool EndsWith(const std::string& text, const char* suffix) {
  size_t length = strlen(suffix);
  if (text.size() < length) return false;
  std::string tail = text.substr(text.size() - length);
  std::transform(tail.begin(), tail.end(), tail.begin(), ::tolower);
  return tail == suffix;
}

struct Rgb {
  uint8_t r, g, b;
};

// Needs 8-bit components; grey is repeated in all three channels.
Rgb PixelOf(const EpsImage& source, int32_t x, int32_t y) {
  const uint8_t* p = source.Row(y) + size_t(x) * source.components;
  return source.components == 1 ? Rgb{p[0], p[0], p[0]} : Rgb{p[0], p[1], p[2]};
}

// The weights add up to 1000, so white stays 255; pure red gives 76.
uint8_t Grey(Rgb pixel) { return uint8_t((pixel.r * 299 + pixel.g * 587 + pixel.b * 114) / 1000); }

void PutPixel(EpsImage* image, int32_t x, int32_t y, Rgb pixel) {
  uint8_t* row = image->pixels.data() + size_t(y) * image->RowBytes();
  switch (image->BitsPerPixel()) {
    case 1:
      // Sets bits but never clears them, so the row must start as zeros. Pixel 10 is mask 0x20 in
      // byte 1.
      if (Grey(pixel) >= 128) row[x / 8] |= uint8_t(0x80 >> (x % 8));
      break;
    case 8:
      row[x] = Grey(pixel);
      break;
    case 24:
      row[3 * x] = pixel.r;
      row[3 * x + 1] = pixel.g;
      row[3 * x + 2] = pixel.b;
      break;
    default: {
      uint8_t c = 255 - pixel.r, m = 255 - pixel.g, yellow = 255 - pixel.b;
      // The ink common to all three moves to black: RGB 200, 100, 50 gives 55, 155, 205, stored as
      // 0, 100, 150, 55.
      uint8_t k = std::min({c, m, yellow});
      row[4 * x] = c - k;
      row[4 * x + 1] = m - k;
      row[4 * x + 2] = yellow - k;
      row[4 * x + 3] = k;
    }
  }
}

}  // namespace

// Any name without a ".png" ending is read as PPM or PGM.
bool ReadImageFile(const std::string& path, EpsImage* image, std::string* error) {
  if (EndsWith(path, ".png")) return ReadPng(path, image, error);
  return ReadPnm(path, image, error);
}

EpsImage ConvertToDepth(const EpsImage& source, int32_t depth) {
  EpsImage image;
  image.width = source.width;
  image.height = source.height;
  image.bits = depth == 1 ? 1 : 8;
  // Depths 8, 24 and 32 give 1, 3 and 4 components, from which PutPixel picks its case.
  image.components = depth == 1 ? 1 : depth / 8;
  image.pixels.assign(image.RowBytes() * size_t(image.height), 0);
  for (int32_t y = 0; y < image.height; ++y)
    for (int32_t x = 0; x < image.width; ++x) PutPixel(&image, x, y, PixelOf(source, x, y));
  return image;
}
