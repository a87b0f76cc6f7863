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

  int32_t BitsPerPixel() const { return bitsPerPixel_; }
  int32_t Width() const { return width_; }
  const std::vector<uint8_t>& Palette() const { return palette_; }
  bool Empty() const { return rows_.empty(); }
  // Rows span from the lowest to the highest number delivered.
  int32_t FirstRow() const;
  int32_t LastRow() const;
  int64_t Height() const;
  size_t DeliveredRows() const { return rows_.size(); }
  // The row with this number, or null when none was delivered.
  const std::vector<uint8_t>* Row(int32_t number) const;

  // Bytes of a row without padding: width * bits / 8 rounded up; -1 when
  // that does not fit in 32 bits.
  static int64_t RowBytes(int64_t width, int64_t bitsPerPixel);

 private:
  int32_t bitsPerPixel_ = 0;
  int32_t width_ = 0;
  std::vector<uint8_t> palette_;
  std::map<int32_t, std::vector<uint8_t>> rows_;
};
