// SPDX-License-Identifier: GPL-2.0-or-later
#include "jpeg_data.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <vector>

#include <jpeglib.h>

// Compresses the surface's pixels with libjpeg into memory and hands the result to cairo. Rows are
// repacked one at a time from 32-bit pixels to RGB triples.
bool AttachJpegData(cairo_surface_t* image) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the buffer; bytes and size are final only after jpeg_finish_compress.
  jpeg_mem_dest(&info, &bytes, &size);
  info.image_width = cairo_image_surface_get_width(image);
  info.image_height = cairo_image_surface_get_height(image);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  const unsigned char* data = cairo_image_surface_get_data(image);
  int stride = cairo_image_surface_get_stride(image);
  std::vector<unsigned char> row(size_t(info.image_width) * 3);
  while (info.next_scanline < info.image_height) {
    // Steps by the stride, as cairo may pad rows. The pixels must be 32 bits wide with red in bits
    // 16 to 23.
    auto* pixels = reinterpret_cast<const uint32_t*>(data + size_t(info.next_scanline) * stride);
    for (size_t x = 0; x < info.image_width; ++x) {
      row[3 * x] = uint8_t(pixels[x] >> 16);
      row[3 * x + 1] = uint8_t(pixels[x] >> 8);
      row[3 * x + 2] = uint8_t(pixels[x]);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Cairo calls free on the buffer when it drops the mime data.
  return cairo_surface_set_mime_data(image, CAIRO_MIME_TYPE_JPEG, bytes, size, free, bytes) ==
         CAIRO_STATUS_SUCCESS;
}
