/*
 * Keeps delivered rows by number in an ordered map, so the first and last keys bound the picture.
 * PutRow sizes its copy from the current width and depth, which must be set beforehand.
 */
#include "host/row_image.h"

void RowImage::Reset(int32_t bitsPerPixel, std::vector<uint8_t> palette) {
  bitsPerPixel_ = bitsPerPixel;
  width_ = 0;
  palette_ = std::move(palette);
  rows_.clear();
}

void RowImage::PutRow(int32_t number, const uint8_t* bytes) {
  size_t size = (size_t)RowBytes(width_, bitsPerPixel_);
  // A row number delivered again replaces the earlier bytes.
  rows_[number].assign(bytes, bytes + size);
}

int32_t RowImage::FirstRow() const { return rows_.empty() ? 0 : rows_.begin()->first; }

int32_t RowImage::LastRow() const { return rows_.empty() ? -1 : rows_.rbegin()->first; }

// Gaps count as rows; when empty, -1 - 0 + 1 gives 0.
int64_t RowImage::Height() const { return (int64_t)LastRow() - FirstRow() + 1; }

const std::vector<uint8_t>* RowImage::Row(int32_t number) const {
  auto found = rows_.find(number);
  return found == rows_.end() ? nullptr : &found->second;
}

int64_t RowImage::RowBytes(int64_t width, int64_t bitsPerPixel) {
  if (width < 0 || bitsPerPixel < 0) return -1;
  int64_t bytes = (width * bitsPerPixel + 7) / 8;
  return bytes > INT32_MAX ? -1 : bytes;
}
