// SPDX-License-Identifier: GPL-2.0-or-later
// A window's pixels, text and place, as the window system shows them.
#pragma once

#include <stdint.h>

#include <string>

#include "win32_automation.h"
#include "windows.h"

// The pixel at x, y of a window's client surface, 0x00RRGGBB.
inline uint32_t PixelAt(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  Win32Surface surface = {};
  uint32_t pixel = 0xFFFFFFFF;
  if (Win32GetSurface(dc, &surface) && x >= 0 && y >= 0 && x < surface.width && y < surface.height)
    pixel = ((const uint32_t*)(surface.pixels + y * surface.stride))[x];
  ReleaseDC(window, dc);
  return pixel;
}

inline std::string TextOf(HWND window) {
  char text[256];
  return Win32GetDisplayedText(window, text, sizeof text) >= 0 ? text : "<gone>";
}

inline RECT RectInParent(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  POINT topLeft = {r.left, r.top}, bottomRight = {r.right, r.bottom};
  ScreenToClient(GetParent(control), &topLeft);
  ScreenToClient(GetParent(control), &bottomRight);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}
