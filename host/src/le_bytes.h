// SPDX-License-Identifier: GPL-2.0-or-later
// Little-endian numbers read from a byte block with bounds: a read that
// does not fit the block fails instead of reading outside it.
#pragma once

#include <stddef.h>
#include <stdint.h>

class LeBytes {
 public:
  LeBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  size_t Size() const { return size_; }
  const uint8_t* At(size_t offset) const { return data_ + offset; }
  bool Holds(size_t offset, size_t count) const {
    return offset <= size_ && count <= size_ - offset;
  }
  // Part of the block; an empty one when the range does not fit.
  LeBytes Slice(size_t offset, size_t count) const {
    return Holds(offset, count) ? LeBytes(data_ + offset, count) : LeBytes(data_, 0);
  }

  bool U16(size_t offset, uint16_t* value) const {
    if (!Holds(offset, 2)) return false;
    *value = uint16_t(data_[offset] | data_[offset + 1] << 8);
    return true;
  }
  bool S16(size_t offset, int16_t* value) const {
    uint16_t raw;
    if (!U16(offset, &raw)) return false;
    *value = int16_t(raw);
    return true;
  }
  bool U32(size_t offset, uint32_t* value) const {
    if (!Holds(offset, 4)) return false;
    *value = data_[offset] | data_[offset + 1] << 8 | data_[offset + 2] << 16 |
             uint32_t(data_[offset + 3]) << 24;
    return true;
  }
  bool S32(size_t offset, int32_t* value) const {
    uint32_t raw;
    if (!U32(offset, &raw)) return false;
    *value = int32_t(raw);
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_;
};
