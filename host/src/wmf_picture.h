// SPDX-License-Identifier: GPL-2.0-or-later
// Placeable Windows metafiles: the header that gives the picture's bounds
// and units, and a player for the records that draw bitmaps.
#pragma once

#include <stdint.h>

#include "host/rgb_image.h"
#include "le_bytes.h"

struct WmfBounds {
  int32_t left = 0, top = 0, right = 0, bottom = 0;  // logical units
  uint32_t unitsPerInch = 0;
  size_t firstRecord = 0;  // offset of the first record behind the headers
};

// The host shows metafiles at screen resolution.
constexpr int32_t kScreenDpi = 96;

// Reads the placeable header and the metafile header behind it.
bool ReadWmfBounds(const LeBytes& file, WmfBounds* bounds);
// The picture's size in screen pixels; false when empty or too large
// (PictureFits).
bool WmfPictureSize(const WmfBounds& bounds, int32_t* width, int32_t* height);
// Draws the records into the canvas, which spans the bounds; records the
// player does not know are skipped. Fails when a record does not fit the file.
bool PlayWmf(const LeBytes& file, const WmfBounds& bounds, RgbImage* canvas);
