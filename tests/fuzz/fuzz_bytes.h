// SPDX-License-Identifier: GPL-2.0-or-later
// Reads a fuzz input from the front: single bytes that choose among fixed
// cases, then everything that is left as the data.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "bytes.h"

class FuzzBytes {
 public:
  FuzzBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  // The next byte, or 0 once the input is used up.
  uint8_t Next() { return used_ < size_ ? data_[used_++] : 0; }
  // One of count cases (count > 0), chosen by the next byte.
  size_t Choose(size_t count) { return Next() % count; }
  Bytes Rest() const { return Bytes(data_ + used_, data_ + size_); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t used_ = 0;
};
