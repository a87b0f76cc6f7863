// SPDX-License-Identifier: GPL-2.0-or-later
// PNG files. Writing goes through libpng's full interface one row at a time,
// so that an image of any size is written from the rows it is held in;
// reading through the simplified interface, which converts any PNG to RGB.
#include <errno.h>
#include <png.h>
#include <setjmp.h>
#include <stdio.h>
#include <string.h>

#include <cmath>
#include <functional>

#include "host/rgb_image.h"
#include "rgb_row.h"

namespace {

constexpr double kMetresPerKilometre = 1000;

// The header of a PNG file.
struct PngLayout {
  int32_t width = 0;
  int32_t height = 0;
  int colorType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
  std::vector<png_color> palette;  // for PNG_COLOR_TYPE_PALETTE
  PngDensity density;

  size_t RowBytes() const {
    int channels = colorType == PNG_COLOR_TYPE_RGB ? 3 : 1;
    return ((size_t)width * channels * bitDepth + 7) / 8;
  }
};

// Fills row y of the file, top first, RowBytes() bytes.
using RowFiller = std::function<void(int32_t y, uint8_t* row)>;

struct PngFailure {
  char message[200];
  int systemError;  // errno when libpng gave up, 0 when unknown
};

void OnPngError(png_structp png, png_const_charp message) {
  PngFailure* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
  failure->systemError = errno;
  snprintf(failure->message, sizeof failure->message, "%s", message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

png_uint_32 DotsPerMetre(int32_t dotsPerKilometre) {
  return (png_uint_32)std::lround(dotsPerKilometre / kMetresPerKilometre);
}

// libpng leaves this function by longjmp on any failure, so nothing in it
// needs a destructor; the row buffer and the filler belong to the caller.
bool WriteRows(FILE* file, const PngLayout& layout, const RowFiller& fill, uint8_t* row,
               PngFailure* failure) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, failure, OnPngError, OnPngWarning);
  if (!png) {
    snprintf(failure->message, sizeof failure->message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    snprintf(failure->message, sizeof failure->message, "out of memory");
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, (png_uint_32)layout.width, (png_uint_32)layout.height, layout.bitDepth,
               layout.colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!layout.palette.empty())
    png_set_PLTE(png, info, layout.palette.data(), (int)layout.palette.size());
  if (layout.density.x > 0 && layout.density.y > 0)
    png_set_pHYs(png, info, DotsPerMetre(layout.density.x), DotsPerMetre(layout.density.y),
                 PNG_RESOLUTION_METER);
  png_write_info(png, info);
  for (int32_t y = 0; y < layout.height; ++y) {
    fill(y, row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

std::string FailureText(const PngFailure& failure) {
  std::string text = failure.message;
  if (failure.systemError) text += std::string(": ") + strerror(failure.systemError);
  return text;
}

// A file that cannot be written whole is left as far as it got.
bool WritePngFile(const std::string& path, const PngLayout& layout, const RowFiller& fill,
                  std::string* error) {
  std::vector<uint8_t> row(layout.RowBytes());
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) {
    *error = path + ": " + strerror(errno);
    return false;
  }
  PngFailure failure = {};
  errno = 0;
  bool written = WriteRows(file, layout, fill, row.data(), &failure);
  if (fclose(file) != 0 && written) {
    failure = {"cannot write the file", errno};
    written = false;
  }
  if (!written) *error = path + ": " + FailureText(failure);
  return written;
}

std::vector<png_color> PaletteOf(const std::vector<uint8_t>& bytes, size_t entries) {
  std::vector<png_color> palette(entries, png_color{0, 0, 0});
  for (size_t i = 0; i < entries && i * 3 + 2 < bytes.size(); ++i)
    palette[i] = {bytes[i * 3], bytes[i * 3 + 1], bytes[i * 3 + 2]};
  return palette;
}

// The delivered depth where PNG can keep it and what ToRgb shows stays the
// same: a palette image with rows missing has no entry that is sure to be
// white, so it is written as RGB.
PngLayout LayoutOf(const RowImage& image, PngDensity density) {
  PngLayout layout;
  layout.width = image.Width();
  layout.height = (int32_t)image.Height();
  layout.density = density;
  const std::vector<uint8_t>& palette = image.Palette();
  bool whole = (int64_t)image.DeliveredRows() == image.Height();
  if (image.BitsPerPixel() == 1 && palette.size() < 6) {
    layout.colorType = PNG_COLOR_TYPE_GRAY;
    layout.bitDepth = 1;
  } else if (image.BitsPerPixel() == 1 && whole) {
    layout.colorType = PNG_COLOR_TYPE_PALETTE;
    layout.bitDepth = 1;
    layout.palette = PaletteOf(palette, 2);
  } else if (image.BitsPerPixel() == 8 && palette.empty()) {
    layout.colorType = PNG_COLOR_TYPE_GRAY;
  } else if (image.BitsPerPixel() == 8 && whole) {
    // Indices the palette lacks are black, as ToRgb shows them.
    layout.colorType = PNG_COLOR_TYPE_PALETTE;
    layout.palette = PaletteOf(palette, 256);
  }
  return layout;
}

bool CheckRows(const RowImage& image, std::string* error) {
  if (!CanConvertToRgb(image.BitsPerPixel())) {
    *error = "cannot write rows of " + std::to_string(image.BitsPerPixel()) + " bits per pixel";
    return false;
  }
  if (image.Empty() || image.Width() < 1) {
    *error = "no rows were delivered";
    return false;
  }
  if (image.Height() > INT32_MAX || (int64_t)image.Width() * 3 * image.Height() > kMaxPngBytes) {
    *error = "rows " + std::to_string(image.FirstRow()) + " to " + std::to_string(image.LastRow()) +
             " of " + std::to_string(image.Width()) +
             " pixels span more than a PNG file is written for";
    return false;
  }
  return true;
}

}  // namespace

bool WritePng(const std::string& path, const RgbImage& image, std::string* error,
              PngDensity density) {
  if (image.width < 1 || image.height < 1 ||
      image.pixels.size() != (size_t)image.width * image.height * 3) {
    *error = "no image to write";
    return false;
  }
  PngLayout layout;
  layout.width = image.width;
  layout.height = image.height;
  layout.density = density;
  size_t rowBytes = layout.RowBytes();
  return WritePngFile(
      path, layout,
      [&](int32_t y, uint8_t* row) {
        memcpy(row, image.pixels.data() + (size_t)y * rowBytes, rowBytes);
      },
      error);
}

bool WritePng(const std::string& path, const RowImage& image, std::string* error,
              PngDensity density) {
  if (!CheckRows(image, error)) return false;
  PngLayout layout = LayoutOf(image, density);
  size_t rowBytes = layout.RowBytes();
  bool copied = layout.colorType != PNG_COLOR_TYPE_RGB;
  return WritePngFile(
      path, layout,
      [&](int32_t y, uint8_t* row) {
        const std::vector<uint8_t>* delivered = image.Row(image.FirstRow() + y);
        if (!delivered)
          memset(row, 0xFF, rowBytes);
        else if (copied)
          memcpy(row, delivered->data(), rowBytes);
        else
          RowToRgb(image, delivered->data(), row);
      },
      error);
}

bool ReadPng(const std::string& path, RgbImage* image, std::string* error) {
  png_image png;
  memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    *error = path + ": " + png.message;
    return false;
  }
  png.format = PNG_FORMAT_RGB;
  if ((int64_t)png.width * png.height * 3 > kMaxRgbBytes) {
    png_image_free(&png);
    *error = path + ": image too large";
    return false;
  }
  image->width = (int32_t)png.width;
  image->height = (int32_t)png.height;
  image->pixels.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) {
    *error = path + ": " + png.message;
    return false;
  }
  return true;
}
