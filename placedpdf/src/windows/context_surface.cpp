// SPDX-License-Identifier: GPL-2.0-or-later
// Device contexts of Windows: the part a drawing may change (the clip box)
// is copied into a top-down 32-bit DIB section, whose bytes are cairo's
// RGB24 layout, drawn on there and copied back. So any context works, a
// window's as well as a memory context's, whatever bitmap it holds.
#include "context_surface.h"

#include <new>

#include "placedpdf/errors.h"

namespace {

struct ContextCopy {
  HDC target;
  RECT box;
  HDC memory;
  HBITMAP bitmap;
  HGDIOBJ previous;
};

const cairo_user_data_key_t kCopyKey = {};

void DeleteCopy(void* data) {
  auto* copy = static_cast<ContextCopy*>(data);
  if (copy->memory) {
    if (copy->previous) SelectObject(copy->memory, copy->previous);
    DeleteDC(copy->memory);
  }
  if (copy->bitmap) DeleteObject(copy->bitmap);
  delete copy;
}

int Width(const RECT& box) { return box.right - box.left; }
int Height(const RECT& box) { return box.bottom - box.top; }

// The DIB section holding the context's pixels of the box, or null.
void* CopyIn(ContextCopy* copy) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = Width(copy->box);
  info.bmiHeader.biHeight = -Height(copy->box);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  copy->memory = CreateCompatibleDC(copy->target);
  copy->bitmap = CreateDIBSection(copy->target, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!copy->memory || !copy->bitmap) return nullptr;
  copy->previous = SelectObject(copy->memory, copy->bitmap);
  if (!copy->previous || !BitBlt(copy->memory, 0, 0, Width(copy->box), Height(copy->box),
                                 copy->target, copy->box.left, copy->box.top, SRCCOPY)) {
    return nullptr;
  }
  GdiFlush();
  return bits;
}

}  // namespace

bool UsableContext(HDC dc) {
  const DWORD type = GetObjectType(dc);
  return type == OBJ_DC || type == OBJ_MEMDC;
}

void ContextOrigin(HDC dc, double* x, double* y) {
  RECT box = {};
  GetClipBox(dc, &box);
  *x = box.left;
  *y = box.top;
}

int32_t OpenContextSurface(HDC dc, cairo_surface_t** surface) {
  RECT box = {};
  if (!UsableContext(dc) || GetClipBox(dc, &box) == ERROR || Width(box) <= 0 || Height(box) <= 0) {
    return PdfErrSurface;
  }
  auto* copy = new (std::nothrow) ContextCopy{dc, box, nullptr, nullptr, nullptr};
  if (!copy) return PdfErrSurface;
  auto* bits = static_cast<unsigned char*>(CopyIn(copy));
  if (!bits) {
    DeleteCopy(copy);
    return PdfErrSurface;
  }
  *surface = cairo_image_surface_create_for_data(bits, CAIRO_FORMAT_RGB24, Width(box), Height(box),
                                                 4 * Width(box));
  if (cairo_surface_status(*surface) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(*surface, &kCopyKey, copy, DeleteCopy) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(*surface);
    DeleteCopy(copy);
    return PdfErrSurface;
  }
  return 0;
}

void CloseContextSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  auto* copy = static_cast<ContextCopy*>(cairo_surface_get_user_data(surface, &kCopyKey));
  BitBlt(copy->target, copy->box.left, copy->box.top, Width(copy->box), Height(copy->box),
         copy->memory, 0, 0, SRCCOPY);
  GdiFlush();
  cairo_surface_destroy(surface);
}
