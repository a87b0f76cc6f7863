// SPDX-License-Identifier: GPL-2.0-or-later
// Pens, brushes and bitmaps, and the table that owns them.
#include <new>

#include "gdi_internal.h"
#include "handle_table.h"

namespace win32 {

// Creates pens, brushes, bitmaps and stock objects and holds them in one owning table, built on
// first use. The creating functions fill a GdiObject through NewObject and pass it to AddObject,
// whose returned address doubles as the handle. FindGdiObject turns a handle back into an object,
// or null when the table does not hold it. DeleteObject consults the selection count and the stock
// flag before an object leaves the table.
static HandleTable<GdiObject>& Objects() {
  static HandleTable<GdiObject> objects;
  return objects;
}

GdiObject* FindGdiObject(HGDIOBJ handle) { return Objects().Find(handle); }

bool Bitmap::Resize(int newWidth, int newHeight) {
  if (newWidth < 0 || newHeight < 0 || newWidth > kMaxBitmapSide || newHeight > kMaxBitmapSide)
    return false;
  try {
    // All pixels become zero, so earlier content is lost even when the size stays the same. The
    // product is at most 16384 * 16384 = 268435456, which fits a 32-bit size_t.
    pixels.assign((size_t)newWidth * (size_t)newHeight, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Set only once the pixels exist, so a refused size leaves the old width and height.
  width = newWidth;
  height = newHeight;
  return true;
}

static GdiObject* AddObject(std::unique_ptr<GdiObject> object) {
  return Objects().Add(std::move(object));
}

static std::unique_ptr<GdiObject> NewObject(GdiKind kind, COLORREF color) {
  auto object = std::make_unique<GdiObject>();
  object->kind = kind;
  object->color = color & 0x00FFFFFF;
  return object;
}

static GdiObject* NewStockObject(int which) {
  static const COLORREF brushGreys[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                        RGB(64, 64, 64), RGB(0, 0, 0)};
  std::unique_ptr<GdiObject> object;
  if (which >= WHITE_BRUSH && which <= BLACK_BRUSH) {
    // The stock brush numbers run from 0 to 4, so they index the greys directly.
    object = NewObject(GdiKind::Brush, brushGreys[which]);
  } else if (which == NULL_BRUSH) {
    object = NewObject(GdiKind::Brush, 0);
    object->nullBrush = true;
  } else if (which == WHITE_PEN || which == BLACK_PEN || which == NULL_PEN) {
    object = NewObject(GdiKind::Pen, which == WHITE_PEN ? RGB(255, 255, 255) : 0);
    object->penStyle = which == NULL_PEN ? PS_NULL : PS_SOLID;
  } else if (which == DEFAULT_GUI_FONT) {
    object = NewObject(GdiKind::Font, 0);
  } else {
    return nullptr;
  }
  object->stock = true;
  return AddObject(std::move(object));
}

}  // namespace win32

using namespace win32;

HGDIOBJ WINAPI GetStockObject(int which) {
  static GdiObject* stock[DEFAULT_GUI_FONT + 1] = {};
  if (which < 0 || which > DEFAULT_GUI_FONT) return nullptr;
  // A number in range without a stock object stays null here and is tried again on the next call.
  if (!stock[which]) stock[which] = NewStockObject(which);
  return stock[which];
}

HPEN WINAPI CreatePen(int style, int width, COLORREF color) {
  auto pen = NewObject(GdiKind::Pen, color);
  pen->penStyle = style;
  pen->penWidth = width < 0 ? 0 : width;
  return (HPEN)AddObject(std::move(pen));
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  return (HBRUSH)AddObject(NewObject(GdiKind::Brush, color));
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC /*dc*/, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  auto bitmap = NewObject(GdiKind::Bitmap, 0);
  if (!bitmap->bitmap.Resize(width, height)) return nullptr;
  return (HBITMAP)AddObject(std::move(bitmap));
}

BOOL WINAPI DeleteObject(HGDIOBJ handle) {
  GdiObject* object = FindGdiObject(handle);
  if (!object || object->selections > 0) return FALSE;
  // Deleting a stock object reports success but keeps it, since GetStockObject holds on to its
  // pointer.
  if (!object->stock) Objects().Remove(handle);
  return TRUE;
}
