// SPDX-License-Identifier: GPL-2.0-or-later
// The largest preview raster pageplace renders: a side the raster device
// holds (its sizes are 16-bit) and a pixel buffer a 32-bit host can spare
// beside the image it makes of it. A larger raster is refused with
// StatusNoMemory before anything is allocated or drawn. Hosts read them to
// tell a user which resolution a page allows.
#pragma once

#include <stdint.h>

inline constexpr int64_t kMaxRasterSide = 32767;              // pixels
inline constexpr int64_t kMaxRasterBytes = int64_t{1} << 30;  // rows x row bytes
