// SPDX-License-Identifier: GPL-2.0-or-later
// The 22-byte placeable header (key, bounds, units per inch, checksum) and
// the 18-byte metafile header that follows it.
#include "host/picture_store.h"
#include "wmf_picture.h"

namespace {

// Reads the bounds from the two headers of a placeable metafile and turns them into a size in
// pixels. ReadWmfBounds refuses a file that is too short or has the wrong key, type or header
// length; WmfPictureSize then works from its result.
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableHeaderSize = 22;
constexpr uint16_t kMetaHeaderWords = 9;

}  // namespace

bool ReadWmfBounds(const LeBytes& file, WmfBounds* bounds) {
  uint32_t key;
  int16_t left, top, right, bottom;
  uint16_t inch, type, headerWords;
  if (!file.U32(0, &key) || key != kPlaceableKey) return false;
  if (!file.S16(6, &left) || !file.S16(8, &top) || !file.S16(10, &right) ||
      !file.S16(12, &bottom) || !file.U16(14, &inch))
    return false;
  if (!file.U16(kPlaceableHeaderSize, &type) || !file.U16(kPlaceableHeaderSize + 2, &headerWords))
    return false;
  if ((type != 1 && type != 2) || headerWords != kMetaHeaderWords) return false;
  bounds->left = left;
  bounds->top = top;
  bounds->right = right;
  bounds->bottom = bottom;
  bounds->unitsPerInch = inch;
  // The header length counts 16-bit words, so records start at 22 + 2 * 9 = 40.
  bounds->firstRecord = kPlaceableHeaderSize + 2 * size_t{headerWords};
  return file.Holds(bounds->firstRecord, 0);
}

bool WmfPictureSize(const WmfBounds& bounds, int32_t* width, int32_t* height) {
  // Guards the divisions below.
  if (bounds.unitsPerInch == 0) return false;
  int64_t units = bounds.unitsPerInch;
  // Adding half a unit rounds to the nearest pixel: 1440 units at 1440 per inch give exactly
  // kScreenDpi.
  int64_t w = ((int64_t{bounds.right} - bounds.left) * kScreenDpi + units / 2) / units;
  int64_t h = ((int64_t{bounds.bottom} - bounds.top) * kScreenDpi + units / 2) / units;
  if (!PictureFits(w, h)) return false;
  *width = int32_t(w);
  *height = int32_t(h);
  return true;
}
