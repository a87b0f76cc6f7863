// SPDX-License-Identifier: GPL-2.0-or-later
// The file is laid out as any PNG writer lays it out: the signature, the
// header, the resolution, the compressed rows in chunks of at most 256 KB,
// the end. Each row goes through the Sub filter (a byte less the byte of
// the pixel to its left), which keeps photographs and flat areas small alike.
#include "host/png_stream.h"

#include <errno.h>
#include <string.h>
#include <zlib.h>

#include <cmath>

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kChunkBytes = 256 * 1024;
constexpr uint8_t kSubFilter = 1;

void PutBigEndian(uint32_t value, uint8_t* to) {
  to[0] = uint8_t(value >> 24);
  to[1] = uint8_t(value >> 16);
  to[2] = uint8_t(value >> 8);
  to[3] = uint8_t(value);
}

uint32_t DotsPerMetre(int32_t dotsPerKilometre) {
  return uint32_t(std::lround(dotsPerKilometre / 1000.0));
}

}  // namespace

struct PngStream::Compressor {
  z_stream zlib{};
};

PngStream::~PngStream() {
  if (compressor_) deflateEnd(&compressor_->zlib);
  delete compressor_;
  if (file_) fclose(file_);
}

void PngStream::Fail(const std::string& reason) {
  if (failure_.empty()) failure_ = path_ + ": " + reason;
}

bool PngStream::Chunk(const char* type, const uint8_t* data, size_t size) {
  uint8_t head[8];
  PutBigEndian(uint32_t(size), head);
  memcpy(head + 4, type, 4);
  uLong crc = crc32(0, head + 4, 4);
  if (size) crc = crc32(crc, data, uInt(size));
  uint8_t tail[4];
  PutBigEndian(uint32_t(crc), tail);
  if (fwrite(head, 1, 8, file_) != 8 || (size && fwrite(data, 1, size, file_) != size) ||
      fwrite(tail, 1, 4, file_) != 4) {
    Fail(strerror(errno));
    return false;
  }
  return true;
}

// Width, the rows written so far, 8 bits, red-green-blue, deflate, adaptive
// filters, not interlaced.
bool PngStream::Header() {
  uint8_t header[13] = {};
  PutBigEndian(uint32_t(width_), header);
  PutBigEndian(uint32_t(rows_), header + 4);
  header[8] = 8;
  header[9] = 2;
  return Chunk("IHDR", header, sizeof header);
}

bool PngStream::Open(const std::string& path, int32_t width, PngDensity density,
                     std::string* error) {
  path_ = path;
  if (width < 1 || int64_t{width} * 3 + 1 > INT32_MAX) {
    *error = path + ": no row width";
    return false;
  }
  compressor_ = new Compressor;
  if (deflateInit(&compressor_->zlib, Z_DEFAULT_COMPRESSION) != Z_OK) {
    delete compressor_;
    compressor_ = nullptr;
    *error = path + ": out of memory";
    return false;
  }
  file_ = fopen(path.c_str(), "wb");
  if (!file_) {
    *error = path + ": " + strerror(errno);
    return false;
  }
  width_ = width;
  filtered_.resize(size_t(width) * 3 + 1);
  out_.resize(kChunkBytes);
  compressor_->zlib.next_out = out_.data();
  compressor_->zlib.avail_out = uInt(kChunkBytes);
  bool written = fwrite(kSignature, 1, sizeof kSignature, file_) == sizeof kSignature;
  if (!written) Fail(strerror(errno));
  written = written && Header();
  if (written && density.x > 0 && density.y > 0) {
    uint8_t phys[9];
    PutBigEndian(DotsPerMetre(density.x), phys);
    PutBigEndian(DotsPerMetre(density.y), phys + 4);
    phys[8] = 1;  // per metre
    written = Chunk("pHYs", phys, sizeof phys);
  }
  if (!written) *error = failure_;
  return written;
}

// The compressed bytes so far as a chunk; out_ is empty again.
bool PngStream::FlushChunk() {
  z_stream& zlib = compressor_->zlib;
  const size_t used = kChunkBytes - zlib.avail_out;
  if (used && !Chunk("IDAT", out_.data(), used)) return false;
  zlib.next_out = out_.data();
  zlib.avail_out = uInt(kChunkBytes);
  return true;
}

// Compresses the compressor's input, writing a chunk whenever out_ fills;
// with Z_FINISH to the end of the compressed data and its last chunk.
bool PngStream::Deflate(int flush) {
  z_stream& zlib = compressor_->zlib;
  int result = Z_OK;
  do {
    if (zlib.avail_out == 0 && !FlushChunk()) return false;
    result = deflate(&zlib, flush);
    if (result == Z_STREAM_ERROR) {
      Fail("the compressor failed");
      return false;
    }
  } while (zlib.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
  return flush != Z_FINISH || FlushChunk();
}

bool PngStream::Write(const uint8_t* rgb) {
  if (!file_ || !failure_.empty()) return false;
  if (rows_ == INT32_MAX) {
    Fail("too many rows");
    return false;
  }
  const size_t bytes = size_t(width_) * 3;
  filtered_[0] = kSubFilter;
  memcpy(filtered_.data() + 1, rgb, 3);
  for (size_t i = 3; i < bytes; ++i) filtered_[i + 1] = uint8_t(rgb[i] - rgb[i - 3]);
  z_stream& zlib = compressor_->zlib;
  zlib.next_in = filtered_.data();
  zlib.avail_in = uInt(bytes + 1);
  if (!Deflate(Z_NO_FLUSH)) return false;
  ++rows_;
  return true;
}

bool PngStream::Finish(std::string* error) {
  if (!file_) {
    *error = path_ + ": not open";
    return false;
  }
  if (rows_ == 0) Fail("no rows were delivered");
  if (failure_.empty() && Deflate(Z_FINISH) && Chunk("IEND", nullptr, 0)) {
    if (fseek(file_, sizeof kSignature, SEEK_SET) == 0)
      Header();
    else
      Fail(strerror(errno));
  }
  if (fclose(file_) != 0) Fail(strerror(errno));
  file_ = nullptr;
  if (!failure_.empty()) *error = failure_;
  return failure_.empty();
}
