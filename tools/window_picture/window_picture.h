// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures of windows as the screen shows them, caption and frame included,
// read back from the screen as rows of RGB, which the host writes as PNG.
// The display must really draw: under Wine that is its X11 driver
// (cmake/wine-desktop); its null driver has no screen to read.
#pragma once

#include <stdint.h>

#include <functional>
#include <vector>

#include "platform_win32.h"

struct WindowPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> rgb;  // red, green and blue bytes, the top row first

  const uint8_t* Pixel(int32_t x, int32_t y) const { return &rgb[3 * (size_t(y) * width + x)]; }
};

// The window's rectangle of the screen: the first picture that two reads in a
// row agree on, or the last of twenty reads when it keeps changing. The
// pointer is moved off the window first and the tooltips of its thread are
// put away, so that the picture shows the window itself. False when the
// window is gone or the screen cannot be read.
bool TakeWindowPicture(HWND window, WindowPicture* picture);

// What draw draws into a 32-bit top-down DIB section of width by height,
// given its DC, read back as RGB. False when the section cannot be made or
// draw fails.
bool DrawIntoPicture(int32_t width, int32_t height, const std::function<bool(HDC)>& draw,
                     WindowPicture* picture);
