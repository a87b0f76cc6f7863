// SPDX-License-Identifier: GPL-2.0-or-later
// One delivered row as 8-bit red, green, blue pixels, the conversion that
// ToRgb and the PNG writer share.
#pragma once

#include <stdint.h>

#include "host/row_image.h"

// True for the depths that can be converted: 1, 8, 24 and 32.
bool CanConvertToRgb(int32_t bitsPerPixel);
// Writes image.Width() pixels of row into rgb, three bytes each.
void RowToRgb(const RowImage& image, const uint8_t* row, uint8_t* rgb);
