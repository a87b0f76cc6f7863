// GDI objects and device contexts as the drawing code and the window system
// see them.
#pragma once

#include <stdint.h>

#include <vector>

#include "wingdi.h"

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
  GdiObject* bitmap = nullptr;
  GdiObject* pen = nullptr;
  GdiObject* brush = nullptr;
  GdiObject* font = nullptr;
  POINT position = {0, 0};
};

constexpr int kMaxBitmapSide = 16384;

GdiObject* FindGdiObject(HGDIOBJ handle);
DeviceContext* FindDeviceContext(HDC dc);
// The pixels a DC paints.
Bitmap* DeviceSurface(DeviceContext* dc);

inline uint32_t PixelFromColor(COLORREF color) {
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

inline COLORREF ColorFromPixel(uint32_t pixel) {
  return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

}  // namespace win32
