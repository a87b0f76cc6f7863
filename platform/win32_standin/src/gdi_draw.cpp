// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing on a DC's surface: pixels, lines with the selected pen, pattern
// blits and rectangle fills. Everything is clipped to the surface.
#include <stdlib.h>

#include <algorithm>
#include <vector>

#include "gdi_internal.h"

namespace win32 {

// The part of the surface a DC may paint.
static RECT Bounds(const DeviceContext* dc, const Bitmap* surface) {
  RECT all = {0, 0, surface->width, surface->height};
  if (!dc->clipped) return all;
  RECT bounds;
  if (!IntersectRect(&bounds, &all, &dc->clip)) return {0, 0, 0, 0};
  return bounds;
}

static bool Inside(const RECT& bounds, int x, int y) {
  return x >= bounds.left && y >= bounds.top && x < bounds.right && y < bounds.bottom;
}

static void PutPixel(Bitmap* surface, const RECT& bounds, int x, int y, uint32_t pixel) {
  if (Inside(bounds, x, y)) surface->Row(y)[x] = pixel;
}

// A pen wider than one pixel paints a square of its width around each point.
static void PenDot(Bitmap* surface, const RECT& bounds, const GdiObject* pen, int x, int y) {
  uint32_t pixel = PixelFromColor(pen->color);
  int width = pen->penWidth > 1 ? pen->penWidth : 1;
  int x0 = x - width / 2, y0 = y - width / 2;
  for (int dy = 0; dy < width; dy++)
    for (int dx = 0; dx < width; dx++) PutPixel(surface, bounds, x0 + dx, y0 + dy, pixel);
}

// Coordinates are kept within +-2^27, as the platform's GDI does, so the line
// arithmetic below cannot overflow.
static int64_t ClampCoordinate(int64_t value) {
  const int64_t limit = (int64_t)1 << 27;
  return value < -limit ? -limit : value > limit ? limit : value;
}

// a / b rounded half away from zero, for b > 0.
static int64_t RoundedDiv(int64_t a, int64_t b) {
  return a >= 0 ? (2 * a + b) / (2 * b) : -((-2 * a + b) / (2 * b));
}

// A line from one point towards another, the end point excluded: one dot per
// step along the longer axis, the other axis rounded to the nearest pixel.
// Only the steps that can touch the surface are visited.
static void DrawLine(Bitmap* surface, const RECT& bounds, const GdiObject* pen, POINT from,
                     POINT to) {
  int64_t x0 = ClampCoordinate(from.x), y0 = ClampCoordinate(from.y);
  int64_t dx = ClampCoordinate(to.x) - x0, dy = ClampCoordinate(to.y) - y0;
  bool xMajor = llabs(dx) >= llabs(dy);
  int64_t steps = xMajor ? llabs(dx) : llabs(dy);
  int64_t major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
  int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1, minorDelta = xMajor ? dy : dx;
  int64_t margin = pen->penWidth + 1, size = xMajor ? bounds.right : bounds.bottom;
  int64_t first = majorStep > 0 ? -margin - major0 : major0 - size - margin;
  int64_t last = majorStep > 0 ? size + margin - major0 : major0 + margin;
  if (first < 0) first = 0;
  if (last > steps - 1) last = steps - 1;
  for (int64_t i = first; i <= last; i++) {
    int64_t major = major0 + i * majorStep, minor = minor0 + RoundedDiv(i * minorDelta, steps);
    if (xMajor)
      PenDot(surface, bounds, pen, (int)major, (int)minor);
    else
      PenDot(surface, bounds, pen, (int)minor, (int)major);
  }
}

// The area x, y, width, height normalised and clipped to the bounds; empty
// when nothing of it remains. A negative width keeps column x and reaches
// left from it, as the platform has it; so does a negative height for row y.
static RECT ClipArea(const RECT& bounds, int64_t x, int64_t y, int64_t width, int64_t height) {
  if (width < 0) {
    x += width + 1;
    width = -width;
  }
  if (height < 0) {
    y += height + 1;
    height = -height;
  }
  int64_t left = x < bounds.left ? bounds.left : x, top = y < bounds.top ? bounds.top : y;
  int64_t right = x + width > bounds.right ? bounds.right : x + width;
  int64_t bottom = y + height > bounds.bottom ? bounds.bottom : y + height;
  if (right <= left || bottom <= top) return {0, 0, 0, 0};
  return {(LONG)left, (LONG)top, (LONG)right, (LONG)bottom};
}

template <class Op>
static void ForEachPixel(Bitmap* surface, const RECT& area, Op op) {
  for (int y = area.top; y < area.bottom; y++) {
    uint32_t* row = surface->Row(y);
    for (int x = area.left; x < area.right; x++) row[x] = op(row[x]);
  }
}

static bool ApplyRop(Bitmap* surface, const RECT& area, DWORD rop, const GdiObject* brush) {
  uint32_t pattern = PixelFromColor(brush ? brush->color : 0);
  bool paints = brush && !brush->nullBrush;
  switch (rop) {
    case DSTINVERT:
      ForEachPixel(surface, area, [](uint32_t p) { return p ^ 0x00FFFFFFu; });
      return true;
    case BLACKNESS:
      ForEachPixel(surface, area, [](uint32_t p) { return p & 0xFF000000u; });
      return true;
    case WHITENESS:
      ForEachPixel(surface, area, [](uint32_t p) { return p | 0x00FFFFFFu; });
      return true;
    case PATCOPY:
      if (paints)
        ForEachPixel(surface, area, [=](uint32_t p) { return (p & 0xFF000000u) | pattern; });
      return true;
    case PATINVERT:
      if (paints) ForEachPixel(surface, area, [=](uint32_t p) { return p ^ pattern; });
      return true;
  }
  return false;
}

}  // namespace win32

using namespace win32;

BOOL WINAPI MoveToEx(HDC handle, int x, int y, LPPOINT previous) {
  DeviceContext* dc = FindDeviceContext(handle);
  if (!dc) return FALSE;
  if (previous) *previous = dc->position;
  dc->position = {x, y};
  return TRUE;
}

BOOL WINAPI LineTo(HDC handle, int x, int y) {
  DeviceContext* dc = FindDeviceContext(handle);
  if (!dc) return FALSE;
  Bitmap* surface = DeviceSurface(dc);
  POINT to = {x, y};
  if (surface && dc->pen && dc->pen->penStyle != PS_NULL)
    DrawLine(surface, Bounds(dc, surface), dc->pen, dc->position, to);
  dc->position = to;
  return TRUE;
}

BOOL WINAPI PatBlt(HDC handle, int x, int y, int width, int height, DWORD rop) {
  DeviceContext* dc = FindDeviceContext(handle);
  Bitmap* surface = dc ? DeviceSurface(dc) : nullptr;
  if (!surface) return FALSE;
  return ApplyRop(surface, ClipArea(Bounds(dc, surface), x, y, width, height), rop, dc->brush);
}

// The destination area is clipped by its own bounds and then by where the
// source has pixels; the source rows are taken first, so that a copy within
// one surface reads nothing it has already written.
BOOL WINAPI BitBlt(HDC destHandle, int x, int y, int width, int height, HDC sourceHandle,
                   int sourceX, int sourceY, DWORD rop) {
  DeviceContext* dest = FindDeviceContext(destHandle);
  DeviceContext* source = FindDeviceContext(sourceHandle);
  Bitmap* to = dest ? DeviceSurface(dest) : nullptr;
  Bitmap* from = source ? DeviceSurface(source) : nullptr;
  if (!to || !from || (rop != SRCCOPY && rop != SRCAND)) return FALSE;
  if (width <= 0 || height <= 0) return TRUE;
  const int64_t shiftX = (int64_t)sourceX - x, shiftY = (int64_t)sourceY - y;
  RECT area = ClipArea(Bounds(dest, to), x, y, width, height);
  area = ClipArea(area, -shiftX, -shiftY, from->width, from->height);
  if (area.right <= area.left) return TRUE;
  const size_t rowPixels = (size_t)(area.right - area.left);
  std::vector<uint32_t> copied(rowPixels * (size_t)(area.bottom - area.top));
  for (int row = area.top; row < area.bottom; row++) {
    const uint32_t* start = from->Row((int)(row + shiftY)) + (area.left + shiftX);
    std::copy_n(start, rowPixels, copied.begin() + (ptrdiff_t)(rowPixels * (row - area.top)));
  }
  for (int row = area.top; row < area.bottom; row++) {
    const uint32_t* pixel = copied.data() + rowPixels * (size_t)(row - area.top);
    uint32_t* target = to->Row(row) + area.left;
    for (size_t x = 0; x < rowPixels; x++)
      target[x] = rop == SRCAND ? target[x] & pixel[x] : pixel[x];
  }
  return TRUE;
}

int WINAPI FillRect(HDC handle, const RECT* rect, HBRUSH brushHandle) {
  DeviceContext* dc = FindDeviceContext(handle);
  GdiObject* brush = ResolveBrush(brushHandle);
  Bitmap* surface = dc ? DeviceSurface(dc) : nullptr;
  if (!surface || !rect || !brush) return 0;
  if (rect->right <= rect->left || rect->bottom <= rect->top) return 1;
  RECT area = ClipArea(Bounds(dc, surface), rect->left, rect->top,
                       (int64_t)rect->right - rect->left, (int64_t)rect->bottom - rect->top);
  ApplyRop(surface, area, PATCOPY, brush);
  return 1;
}

COLORREF WINAPI SetPixel(HDC handle, int x, int y, COLORREF color) {
  DeviceContext* dc = FindDeviceContext(handle);
  Bitmap* surface = dc ? DeviceSurface(dc) : nullptr;
  if (!surface || !Inside(Bounds(dc, surface), x, y)) return CLR_INVALID;
  surface->Row(y)[x] = PixelFromColor(color);
  return color & 0x00FFFFFF;
}

COLORREF WINAPI GetPixel(HDC handle, int x, int y) {
  DeviceContext* dc = FindDeviceContext(handle);
  Bitmap* surface = dc ? DeviceSurface(dc) : nullptr;
  if (!surface || x < 0 || y < 0 || x >= surface->width || y >= surface->height) return CLR_INVALID;
  return ColorFromPixel(surface->Row(y)[x]);
}
