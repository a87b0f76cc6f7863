// SPDX-License-Identifier: GPL-2.0-or-later
// The image a filter delivers through putRowsProc, kept row by row in the
// layout the rows arrived in.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <map>
#include <vector>

#include "host/host_api.h"

class HOST_API RowImage {
 public:
  // Starts a new image of the given depth; palette holds red, green, blue
  // bytes per entry (may be empty).
  void Reset(int32_t bitsPerPixel, std::vector<uint8_t> palette);
  // Stores one row of Width() pixels, RowBytes(Width(), BitsPerPixel())
  // bytes; a row number delivered again replaces the earlier row.
  void PutRow(int32_t number, const uint8_t* bytes);
  void SetWidth(int32_t width) { width_ = width; }
  // The row went to a stream in place of being kept (a kept row of that
  // number is let go): it counts as delivered and spans the image, but Row
  // answers null for it. Streamed rows follow each other from the first.
  void MarkStreamed(int32_t number);
  // Whether a row of this number was delivered, kept or streamed.
  bool Has(int32_t number) const;

  int32_t BitsPerPixel() const { return bitsPerPixel_; }
  int32_t Width() const { return width_; }
  const std::vector<uint8_t>& Palette() const { return palette_; }
  bool Empty() const { return rows_.empty() && streamedEnd_ == streamedFirst_; }
  // Rows span from the lowest to the highest number delivered.
  int32_t FirstRow() const;
  int32_t LastRow() const;
  int64_t Height() const;
  size_t DeliveredRows() const { return rows_.size() + size_t(streamedEnd_ - streamedFirst_); }
  // The kept row with this number, or null when none was delivered or it
  // was streamed.
  const std::vector<uint8_t>* Row(int32_t number) const;

  // Bytes of a row without padding: width * bits / 8 rounded up; -1 when
  // that does not fit in 32 bits.
  static int64_t RowBytes(int64_t width, int64_t bitsPerPixel);

 private:
  int32_t bitsPerPixel_ = 0;
  int32_t width_ = 0;
  std::vector<uint8_t> palette_;
  std::map<int32_t, std::vector<uint8_t>> rows_;
  int64_t streamedFirst_ = 0;  // the streamed rows, first to end (not included)
  int64_t streamedEnd_ = 0;
};
