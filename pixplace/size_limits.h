// The largest things pixplace takes from a file. The image limits keep every
// size and offset of an import within 32 bits and the delivered image within
// what a 32-bit host can hold; an image beyond any of them is refused with
// StatusNoMemory before the import is announced and before anything is
// allocated for it. An embedded block or a clipping path beyond its limit is
// left out of the extra data, as a damaged one is.
#pragma once

#include <stdint.h>

constexpr int32_t kMaxImageWidth = 1000000;           // pixels
constexpr int32_t kMaxImageHeight = 1000000;          // rows
constexpr int64_t kMaxRowBits = INT32_MAX;            // width x depth
constexpr int64_t kMaxImageBytes = int64_t{1} << 30;  // rows x stored bytes per row
constexpr int32_t kMaxEmbeddedBlockBytes = int32_t{64} << 20;
constexpr int32_t kMaxPathPoints = int32_t{1} << 20;

// Whether an image of width by height pixels of depth bits (all positive)
// lies within the image limits.
bool WithinImageLimits(int32_t width, int32_t height, int32_t depth);
