// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/row_image.h"

#include <algorithm>

// Holds an image's rows by number, and beside them a half-open range of rows marked as streamed,
// whose bytes are not kept. Has, FirstRow, LastRow and Height count both kinds, while Row finds
// only kept ones. Reset sets the width to 0, so the width must be set again before PutRow, which
// sizes its copy by it.
void RowImage::Reset(int32_t bitsPerPixel, std::vector<uint8_t> palette) {
  bitsPerPixel_ = bitsPerPixel;
  width_ = 0;
  palette_ = std::move(palette);
  rows_.clear();
  streamedFirst_ = streamedEnd_ = 0;
}

void RowImage::PutRow(int32_t number, const uint8_t* bytes) {
  size_t size = (size_t)RowBytes(width_, bitsPerPixel_);
  rows_[number].assign(bytes, bytes + size);
}

void RowImage::MarkStreamed(int32_t number) {
  rows_.erase(number);
  if (streamedEnd_ == streamedFirst_) streamedFirst_ = number;
  // Marking 5 and then 6 gives the range 5 to 7, end excluded; 64 bits leave room for the end
  // after row INT32_MAX.
  streamedEnd_ = int64_t{number} + 1;
}

bool RowImage::Has(int32_t number) const {
  return (number >= streamedFirst_ && number < streamedEnd_) || rows_.count(number);
}

int32_t RowImage::FirstRow() const {
  const bool streamed = streamedEnd_ > streamedFirst_;
  if (rows_.empty()) return streamed ? int32_t(streamedFirst_) : 0;
  const int32_t kept = rows_.begin()->first;
  return streamed ? std::min(kept, int32_t(streamedFirst_)) : kept;
}

int32_t RowImage::LastRow() const {
  const bool streamed = streamedEnd_ > streamedFirst_;
  if (rows_.empty()) return streamed ? int32_t(streamedEnd_ - 1) : -1;
  const int32_t kept = rows_.rbegin()->first;
  return streamed ? std::max(kept, int32_t(streamedEnd_ - 1)) : kept;
}

// Without rows this is -1 - 0 + 1 = 0.
int64_t RowImage::Height() const { return (int64_t)LastRow() - FirstRow() + 1; }

const std::vector<uint8_t>* RowImage::Row(int32_t number) const {
  auto found = rows_.find(number);
  return found == rows_.end() ? nullptr : &found->second;
}

int64_t RowImage::RowBytes(int64_t width, int64_t bitsPerPixel) {
  if (width < 0 || bitsPerPixel < 0) return -1;
  // Rounds up to whole bytes: 10 pixels of 1 bit take 17 / 8 = 2.
  int64_t bytes = (width * bitsPerPixel + 7) / 8;
  return bytes > INT32_MAX ? -1 : bytes;
}
