// SPDX-License-Identifier: GPL-2.0-or-later
// The preview raster's pixel order: the library draws red, green, blue; the
// host takes blue, green, red.
#pragma once

#include <stdint.h>

// Exchanges byte 0 and byte 2 of each of count 3-byte pixels.
void SwapRedBlue(uint8_t* row, int32_t count);
// The same, sixteen pixels a step while sixteen remain, on processors with
// SSSE3; answers the pixels done.
int32_t SwapRedBlueSsse3(uint8_t* row, int32_t count);
