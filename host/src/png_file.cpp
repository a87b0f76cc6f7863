// PNG files through libpng's simplified interface, which reports errors in
// the image structure instead of jumping out of our code.
#include <png.h>
#include <string.h>

#include "host/rgb_image.h"

bool WritePng(const std::string& path, const RgbImage& image, std::string* error) {
  if (image.width < 1 || image.height < 1 ||
      image.pixels.size() != (size_t)image.width * image.height * 3) {
    *error = "no image to write";
    return false;
  }
  png_image png;
  memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = (png_uint_32)image.width;
  png.height = (png_uint_32)image.height;
  png.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
    *error = path + ": " + png.message;
    return false;
  }
  return true;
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
