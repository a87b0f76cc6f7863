// SPDX-License-Identifier: GPL-2.0-or-later
// An image's pixels as a JPEG, set as its mime data, which cairo's PDF
// writer embeds as it is (DCTDecode) instead of compressing the pixels.
#pragma once

#include <cairo.h>

// Quality 90; false when the mime data cannot be set.
bool AttachJpegData(cairo_surface_t* image);
