// SPDX-License-Identifier: GPL-2.0-or-later
// The largest things pixplace takes from a file. The image limits keep every
// size and offset of an import within 32 bits and the delivered image within
// what a 32-bit host can hold; an image beyond any of them is refused with
// StatusNoMemory before the import is announced and before anything is
// allocated for it. An embedded block or a clipping path beyond its limit is
// left out of the extra data, as a damaged one is. Hosts read them to tell a
// user why an image was refused.
#pragma once

#include <stdint.h>

inline constexpr int32_t kMaxImageWidth = 1000000;           // pixels
inline constexpr int32_t kMaxImageHeight = 1000000;          // rows
inline constexpr int64_t kMaxRowBits = INT32_MAX;            // width x depth
inline constexpr int64_t kMaxImageBytes = int64_t{1} << 30;  // rows x stored bytes per row
inline constexpr int32_t kMaxEmbeddedBlockBytes = int32_t{64} << 20;
inline constexpr int32_t kMaxPathPoints = int32_t{1} << 20;
