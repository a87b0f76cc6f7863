// SPDX-License-Identifier: GPL-2.0-or-later
// Module-wide values of the filter, one set per loaded library. The header
// parser sets them; the readers of an import and the clipping path use them.
#pragma once

#include <stdint.h>

extern int32_t g_version7;      // the creator version is exactly 7
extern int32_t g_planarImage;   // the image data is stored as four planes
extern int32_t g_originX;       // left origin of the image in points
extern int32_t g_originY;       // bottom origin of the image in points
extern int32_t g_widthPoints;   // width of the image in points
extern int32_t g_heightPoints;  // height of the image in points
