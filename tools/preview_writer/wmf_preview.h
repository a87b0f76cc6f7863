// SPDX-License-Identifier: GPL-2.0-or-later
// A placeable Windows metafile of an image, as the preview section of a DOS
// EPS file: one logical unit per pixel at the given resolution, and the
// image as one stretched bitmap record.
#pragma once

#include <stdint.h>

#include <vector>

#include "eps_writer.h"

// The bitmap is 1-bit (black, white), 8-bit (grey) or 24-bit; a 32-bit CMYK
// image is drawn as red = (255 - C) * (255 - K) / 255 and so on, rounded.
// Empty for other depths, an image wider or taller than 32767 pixels, or a
// resolution that is not from 1 to 65535.
std::vector<uint8_t> WriteWmfPreview(const EpsImage& image, double dpi);
