// SPDX-License-Identifier: GPL-2.0-or-later
// Update rectangles, WM_PAINT, window DCs and scrolling of client pixels.
#include <string.h>

#include "window_internal.h"

namespace win32 {

namespace {

// Tracks what needs painting as one rectangle and an erase flag per window, in client pixels.
// Invalidating clips an area to the surface and merges it in; BeginPaint takes the rectangle over,
// clears it and has the background erased, and EndPaint releases the device context. Scrolling
// shifts the surface's pixels and the pending rectangle together, then marks the uncovered strips.
bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// The bounding box of both: {10, 10, 20, 20} and {30, 5, 40, 15} give {10, 5, 40, 20}. An empty
// side is skipped, or {0, 0, 0, 0} would stretch the result to the origin.
RECT Union(const RECT& a, const RECT& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
          a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

RECT ClipToClient(const Window* window, const RECT& r) {
  RECT clipped = {r.left < 0 ? 0 : r.left, r.top < 0 ? 0 : r.top,
                  r.right > window->surface.width ? window->surface.width : r.right,
                  r.bottom > window->surface.height ? window->surface.height : r.bottom};
  return IsEmpty(clipped) ? RECT{0, 0, 0, 0} : clipped;
}

void AddUpdate(Window* window, const RECT& area, bool erase) {
  RECT clipped = ClipToClient(window, area);
  // An area wholly outside the client adds nothing, not even its erase request.
  if (IsEmpty(clipped)) return;
  window->update = Union(window->update, clipped);
  // Once requested, erasing stays pending; a later invalidation without it does not cancel it.
  window->erase = window->erase || erase;
}

bool Matches(HWND filter, const Window* window) {
  for (const Window* w = window; w; w = IsChildStyle(w) ? FindWindowObject(w->parent) : nullptr)
    if (w->handle == filter) return true;
  return false;
}

// Moves the pixels of a surface by dx, dy; what is uncovered keeps its old
// pixels until it is painted again.
void ShiftPixels(Bitmap* surface, int dx, int dy) {
  int width = surface->width, height = surface->height;
  // With a shift of a full width or height no pixel survives, and the row arithmetic below would
  // go negative.
  if (dx <= -width || dx >= width || dy <= -height || dy >= height) return;
  // With width 100 and dx -30, 70 pixels move from column 30 to column 0.
  int rowPixels = width - (dx < 0 ? -dx : dx);
  int fromX = dx < 0 ? -dx : 0, toX = dx < 0 ? 0 : dx;
  auto copyRow = [&](int y) {
    // Source and target overlap in the same row when dy is 0, so memmove is needed. A pixel is 4
    // bytes.
    memmove(surface->Row(y + dy) + toX, surface->Row(y) + fromX, (size_t)rowPixels * 4);
  };
  // Rows are copied so that none is overwritten before it is read. With height 10, dy 2 copies
  // rows 7 down to 0 into 9 to 2, while dy -2 copies rows 2 up to 9 into 0 to 7.
  if (dy > 0)
    for (int y = height - 1 - dy; y >= 0; y--) copyRow(y);
  else
    for (int y = -dy; y < height; y++) copyRow(y);
}

}  // namespace

void InvalidateAll(Window* window) {
  AddUpdate(window, {0, 0, window->surface.width, window->surface.height}, true);
}

// Searches in creation order from the start each time, so an older window is painted before a
// newer one.
HWND NextWindowToPaint(HWND filter) {
  for (Window* window : AllWindows())
    if (!IsEmpty(window->update) && IsShown(window) && (!filter || Matches(filter, window)))
      return window->handle;
  return nullptr;
}

Bitmap* WindowSurface(HWND handle) {
  Window* window = FindWindowObject(handle);
  return window ? &window->surface : nullptr;
}

}  // namespace win32

using namespace win32;

BOOL WINAPI InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  if (rect)
    AddUpdate(window, *rect, erase != 0);
  else
    AddUpdate(window, {0, 0, window->surface.width, window->surface.height}, erase != 0);
  return TRUE;
}

// The update area is one rectangle: a rectangle that does not cover all of it
// leaves it as it is.
BOOL WINAPI ValidateRect(HWND handle, const RECT* rect) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  const RECT& u = window->update;
  if (!rect || (rect->left <= u.left && rect->top <= u.top && rect->right >= u.right &&
                rect->bottom >= u.bottom)) {
    window->update = {0, 0, 0, 0};
    window->erase = false;
  }
  return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND handle, LPRECT rect, BOOL /*erase*/) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  if (rect) *rect = window->update;
  return !IsEmpty(window->update);
}

// Paints the window, then its children, each that has an update area.
BOOL WINAPI UpdateWindow(HWND handle) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  if (!IsEmpty(window->update) && IsShown(window)) {
    // Dispatched directly, ahead of anything queued, yet through DispatchMessageA so that a
    // procedure that ignores the update area still gets it validated.
    MSG paint = {handle, WM_PAINT, 0, 0, 0, {0, 0}};
    DispatchMessageA(&paint);
  }
  // Painting may have destroyed the window, so it is looked up again. The child list is copied
  // because painting a child can change it.
  window = FindWindowObject(handle);
  std::vector<HWND> children = window ? window->children : std::vector<HWND>();
  for (HWND child : children) UpdateWindow(child);
  return TRUE;
}

HDC WINAPI BeginPaint(HWND handle, LPPAINTSTRUCT paint) {
  Window* window = FindWindowObject(handle);
  if (!window || !paint) return nullptr;
  memset(paint, 0, sizeof *paint);
  paint->hdc = CreateWindowDC(handle);
  paint->rcPaint = window->update;
  ClipDeviceContext(paint->hdc, paint->rcPaint);
  bool erase = window->erase;
  // Cleared before WM_ERASEBKGND is sent, so an area invalidated during erasing stays pending and
  // is not wiped out.
  window->update = {0, 0, 0, 0};
  window->erase = false;
  // Set only when erasing was requested and the window's procedure returned 0, leaving the
  // background to the painter.
  paint->fErase = erase && !Send(handle, WM_ERASEBKGND, (WPARAM)paint->hdc, 0);
  return paint->hdc;
}

BOOL WINAPI EndPaint(HWND /*handle*/, const PAINTSTRUCT* paint) {
  return paint && DeleteDC(paint->hdc);
}

HDC WINAPI GetDC(HWND handle) {
  if (handle && !IsWindow(handle)) return nullptr;
  return CreateWindowDC(handle);
}

int WINAPI ReleaseDC(HWND /*handle*/, HDC dc) { return DeleteDC(dc) ? 1 : 0; }

BOOL WINAPI ScrollWindow(HWND handle, int dx, int dy, const RECT* /*rect*/, const RECT* /*clip*/) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  int width = window->surface.width, height = window->surface.height;
  ShiftPixels(&window->surface, dx, dy);
  // The pending area describes pixels that have just moved, so it moves with them; what leaves the
  // client is cut off.
  if (!IsEmpty(window->update)) {
    RECT moved = window->update;
    moved.left += dx;
    moved.right += dx;
    moved.top += dy;
    moved.bottom += dy;
    window->update = ClipToClient(window, moved);
  }
  // With width 100, dx -30 marks columns 70 to 99. A shift beyond the full width marks the whole
  // client after clipping, which covers the case where ShiftPixels moved nothing.
  if (dx > 0) AddUpdate(window, {0, 0, dx, height}, true);
  if (dx < 0) AddUpdate(window, {width + dx, 0, width, height}, true);
  if (dy > 0) AddUpdate(window, {0, 0, width, dy}, true);
  if (dy < 0) AddUpdate(window, {0, height + dy, width, height}, true);
  return TRUE;
}
