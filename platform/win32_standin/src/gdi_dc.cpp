// SPDX-License-Identifier: GPL-2.0-or-later
// Device contexts: which bitmap, pen and brush a DC draws with.
#include "gdi_internal.h"
#include "handle_table.h"

namespace win32 {

// The table owns the contexts; a handle finds its context until DeleteDC removes it.
static HandleTable<DeviceContext>& Contexts() {
  static HandleTable<DeviceContext> contexts;
  return contexts;
}

DeviceContext* FindDeviceContext(HDC dc) { return Contexts().Find(dc); }

// A window DC draws on its window's surface, any other on its selected bitmap. Callers must expect
// null.
Bitmap* DeviceSurface(DeviceContext* dc) {
  if (dc->window) return WindowSurface(dc->window);
  return dc->bitmap ? &dc->bitmap->bitmap : nullptr;
}

static GdiObject* DefaultBitmap() {
  static HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 1, 1);
  return FindGdiObject(bitmap);
}

// Keeps each object's selections equal to the number of DC slots that hold it. Selecting the same
// object again lowers and raises the count, and null just empties the slot.
static void Select(GdiObject*& slot, GdiObject* object) {
  if (slot) slot->selections--;
  slot = object;
  if (slot) slot->selections++;
}

static GdiObject** SlotFor(DeviceContext* dc, GdiKind kind) {
  switch (kind) {
    case GdiKind::Pen:
      return &dc->pen;
    case GdiKind::Brush:
      return &dc->brush;
    case GdiKind::Bitmap:
      return &dc->bitmap;
    case GdiKind::Font:
      return &dc->font;
  }
  return nullptr;
}

static bool CanSelect(const GdiObject* object, const GdiObject* current) {
  if (object->kind != GdiKind::Bitmap) return true;
  if (!current) return false;  // a window DC draws on the window's own pixels
  // A bitmap can be in only one DC at a time, while pens, brushes and fonts may be shared.
  // Selecting the bitmap a DC already holds is allowed.
  return object == current || object->selections == 0;
}

// Leaves both window and bitmap unset; the caller fills in one of them, and that choice makes it a
// window DC or a memory DC.
static HDC NewContext() {
  auto context = std::make_unique<DeviceContext>();
  Select(context->pen, FindGdiObject(GetStockObject(BLACK_PEN)));
  Select(context->brush, FindGdiObject(GetStockObject(WHITE_BRUSH)));
  Select(context->font, FindGdiObject(GetStockObject(DEFAULT_GUI_FONT)));
  return (HDC)Contexts().Add(std::move(context));
}

HDC CreateWindowDC(HWND window) {
  HDC dc = NewContext();
  FindDeviceContext(dc)->window = window;
  return dc;
}

void ClipDeviceContext(HDC handle, const RECT& clip) {
  if (DeviceContext* dc = FindDeviceContext(handle)) {
    // The flag tells a DC without a clip from one whose clip is empty, which may paint nothing.
    dc->clipped = true;
    dc->clip = clip;
  }
}

}  // namespace win32

using namespace win32;

HDC WINAPI CreateCompatibleDC(HDC /*dc*/) {
  HDC dc = NewContext();
  // The slot must not stay empty, because CanSelect takes an empty bitmap slot for a window DC and
  // would refuse every bitmap.
  Select(FindDeviceContext(dc)->bitmap, DefaultBitmap());
  return dc;
}

BOOL WINAPI DeleteDC(HDC handle) {
  std::unique_ptr<DeviceContext> dc = Contexts().Remove(handle);
  if (!dc) return FALSE;
  // The counts must drop before the context is freed; otherwise a bitmap left selected here could
  // not be selected into another DC.
  Select(dc->bitmap, nullptr);
  Select(dc->pen, nullptr);
  Select(dc->brush, nullptr);
  Select(dc->font, nullptr);
  return TRUE;
}

HGDIOBJ WINAPI SelectObject(HDC handle, HGDIOBJ objectHandle) {
  DeviceContext* dc = FindDeviceContext(handle);
  GdiObject* object = FindGdiObject(objectHandle);
  if (!dc || !object) return nullptr;
  GdiObject** slot = SlotFor(dc, object->kind);
  // Read before the slot is overwritten, so that the caller gets the old object back and can
  // restore it later.
  GdiObject* previous = *slot;
  if (!CanSelect(object, previous)) return nullptr;
  Select(*slot, object);
  return previous;
}

BOOL Win32GetSurface(HDC handle, Win32Surface* surface) {
  DeviceContext* dc = FindDeviceContext(handle);
  Bitmap* bitmap = dc ? DeviceSurface(dc) : nullptr;
  if (!bitmap || !surface) return FALSE;
  // This is the bitmap's own memory, not a copy: writes through it change the surface, and it must
  // not be used once the bitmap is gone.
  surface->pixels = (BYTE*)bitmap->pixels.data();
  surface->width = bitmap->width;
  surface->height = bitmap->height;
  // Four bytes a pixel with no padding between rows, so a width of 100 gives a stride of 400.
  surface->stride = bitmap->width * 4;
  return TRUE;
}
