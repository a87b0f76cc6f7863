// SPDX-License-Identifier: GPL-2.0-or-later
#include "dib_bitmap.h"

#include "host/picture_store.h"

namespace {

constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;

}  // namespace

bool DibBitmap::Read(const LeBytes& dib) {
  uint32_t headerSize, compression, coloursUsed;
  uint16_t planes;
  int32_t height;
  if (!dib.U32(0, &headerSize) || headerSize < kInfoHeaderSize) return false;
  if (!dib.S32(4, &width_) || !dib.S32(8, &height) || !dib.U16(12, &planes) ||
      !dib.U16(14, &bits_) || !dib.U32(16, &compression) || !dib.U32(32, &coloursUsed))
    return false;
  if (planes != 1 || compression != kUncompressed) return false;
  if (bits_ != 1 && bits_ != 8 && bits_ != 24) return false;
  if (height == INT32_MIN) return false;
  bottomUp_ = height > 0;
  height_ = bottomUp_ ? height : -height;
  if (!PictureFits(width_, height_)) return false;
  if (!ReadColours(dib, headerSize, coloursUsed)) return false;
  stride_ = (size_t(width_) * bits_ + 31) / 32 * 4;
  size_t rowsAt = size_t{headerSize} + 4 * size_t{colourCount_};
  rows_ = dib.Slice(rowsAt, stride_ * size_t(height_));
  return rows_.Size() == stride_ * size_t(height_);
}

// Bitmaps of 8 bits or fewer index a table of at most 2^bits entries, all
// of them unless the header says how many are used; a 24-bit bitmap may
// carry a table it does not index.
bool DibBitmap::ReadColours(const LeBytes& dib, uint32_t headerSize, uint32_t coloursUsed) {
  uint32_t most = bits_ <= 8 ? 1u << bits_ : 256;
  if (coloursUsed > most) return false;
  colourCount_ = coloursUsed || bits_ > 8 ? coloursUsed : most;
  colours_ = dib.Slice(headerSize, 4 * size_t{colourCount_});
  return colours_.Size() == 4 * size_t{colourCount_};
}

// An index beyond the table is black.
void DibBitmap::Colour(uint32_t index, uint8_t* rgb) const {
  rgb[0] = rgb[1] = rgb[2] = 0;
  if (index >= colourCount_) return;
  const uint8_t* entry = colours_.At(4 * size_t{index});
  rgb[0] = entry[2];
  rgb[1] = entry[1];
  rgb[2] = entry[0];
}

void DibBitmap::Pixel(int32_t x, int32_t y, uint8_t* rgb) const {
  int32_t stored = bottomUp_ ? height_ - 1 - y : y;
  const uint8_t* row = rows_.At(size_t(stored) * stride_);
  if (bits_ == 24) {
    const uint8_t* p = row + 3 * size_t(x);
    rgb[0] = p[2];
    rgb[1] = p[1];
    rgb[2] = p[0];
  } else if (bits_ == 8) {
    Colour(row[x], rgb);
  } else {
    Colour((row[x / 8] >> (7 - x % 8)) & 1, rgb);
  }
}
