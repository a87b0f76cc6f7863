// SPDX-License-Identifier: GPL-2.0-or-later
// A PNG file written while its rows arrive, top to bottom, 8-bit red, green,
// blue, without holding the image: the height is known only once the last
// row has come, so the header is written first without it and again, with
// it, when the file is finished. The file must be a plain file (it is
// written at its start again).
#pragma once

#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "host/rgb_image.h"

class HOST_API PngStream {
 public:
  PngStream() = default;
  // Leaves an unfinished file as far as it got.
  ~PngStream();
  PngStream(const PngStream&) = delete;
  PngStream& operator=(const PngStream&) = delete;

  // Starts the file of rows of width pixels; false, with the reason in
  // *error, when it cannot be made or width is not a width.
  bool Open(const std::string& path, int32_t width, PngDensity density, std::string* error);
  bool IsOpen() const { return file_ != nullptr; }
  int32_t Width() const { return width_; }
  int32_t Rows() const { return rows_; }
  // Adds the next row, 3 * Width() bytes; false once a write failed.
  bool Write(const uint8_t* rgb);
  // Ends the file with the rows written so far; false, with the reason in
  // *error, for a file without rows or one that could not be written.
  bool Finish(std::string* error);

 private:
  bool FlushChunk();
  bool Deflate(int flush);
  bool Chunk(const char* type, const uint8_t* data, size_t size);
  bool Header();
  void Fail(const std::string& reason);

  FILE* file_ = nullptr;
  std::string path_;
  int32_t width_ = 0;
  int32_t rows_ = 0;
  struct Compressor;
  Compressor* compressor_ = nullptr;
  std::vector<uint8_t> filtered_;  // a row behind its filter byte
  std::vector<uint8_t> out_;       // compressed bytes of the next chunk
  std::string failure_;
};
