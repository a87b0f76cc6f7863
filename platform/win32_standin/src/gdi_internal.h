// SPDX-License-Identifier: GPL-2.0-or-later
// GDI objects and device contexts as the drawing code and the window system
// see them.
#pragma once

#include <stdint.h>

#include <vector>

#include "windows.h"

namespace win32 {

// A 32-bit surface, rows top-down, pixels 0x00RRGGBB.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  bool Resize(int newWidth, int newHeight);
  uint32_t* Row(int y) { return pixels.data() + (size_t)y * (size_t)width; }
};

enum class GdiKind { Pen, Brush, Bitmap, Font };

struct GdiObject {
  GdiKind kind = GdiKind::Pen;
  bool stock = false;
  int selections = 0;  // number of DCs this object is selected into
  COLORREF color = 0;
  int penStyle = PS_SOLID;
  int penWidth = 0;
  bool nullBrush = false;
  Bitmap bitmap;
};

struct DeviceContext {
  HWND window = nullptr;  // set for a window DC, which paints the window's surface
  GdiObject* bitmap = nullptr;
  GdiObject* pen = nullptr;
  GdiObject* brush = nullptr;
  GdiObject* font = nullptr;
  POINT position = {0, 0};
  bool clipped = false;  // drawing stays inside clip, as in a paint DC
  RECT clip = {0, 0, 0, 0};
};

constexpr int kMaxBitmapSide = 16384;

GdiObject* FindGdiObject(HGDIOBJ handle);
// A brush, or a system colour index plus one; null for anything else.
GdiObject* ResolveBrush(HBRUSH brush);
DeviceContext* FindDeviceContext(HDC dc);
// The pixels a DC paints, or null when it has none (its window is gone).
Bitmap* DeviceSurface(DeviceContext* dc);
// A DC on a window's client surface, released by ReleaseDC or DeleteDC.
HDC CreateWindowDC(HWND window);
// Limits the drawing of a DC to a rectangle of its surface.
void ClipDeviceContext(HDC dc, const RECT& clip);
// Defined by the window system: the client surface of a window, or null.
Bitmap* WindowSurface(HWND window);

inline uint32_t PixelFromColor(COLORREF color) {
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

inline COLORREF ColorFromPixel(uint32_t pixel) {
  return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

}  // namespace win32
