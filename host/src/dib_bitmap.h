// SPDX-License-Identifier: GPL-2.0-or-later
// A device-independent bitmap as metafile records carry it: an info header,
// a colour table of blue, green, red, 0 entries, then rows padded to four
// bytes. Uncompressed 1-, 8- and 24-bit bitmaps are read.
#pragma once

#include <stdint.h>

#include "le_bytes.h"

class DibBitmap {
 public:
  // Fails unless the header, the colour table and every row lie in dib.
  bool Read(const LeBytes& dib);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // Red, green and blue of pixel (x, y), y counted from the top row.
  void Pixel(int32_t x, int32_t y, uint8_t* rgb) const;

 private:
  bool ReadColours(const LeBytes& dib, uint32_t headerSize, uint32_t coloursUsed);
  void Colour(uint32_t index, uint8_t* rgb) const;

  int32_t width_ = 0;
  int32_t height_ = 0;
  bool bottomUp_ = true;
  uint16_t bits_ = 0;
  uint32_t colourCount_ = 0;
  size_t stride_ = 0;
  LeBytes colours_{nullptr, 0};
  LeBytes rows_{nullptr, 0};
};
