// SPDX-License-Identifier: GPL-2.0-or-later
// Saving what a window shows as a PNG file: its client surface with the
// client surfaces of its visible children drawn over it.
#include <png.h>

#include "window_internal.h"

namespace win32 {

namespace {

// Draws the window first and then recurses into its children, so later children cover earlier
// ones. Pixels that fall outside out are dropped.
void Compose(const Window* window, Bitmap* out, int originX, int originY) {
  const Bitmap& surface = window->surface;
  for (int y = 0; y < surface.height; y++) {
    int outY = originY + y;
    if (outY < 0 || outY >= out->height) continue;
    for (int x = 0; x < surface.width; x++) {
      int outX = originX + x;
      if (outX >= 0 && outX < out->width)
        out->Row(outY)[outX] = surface.pixels[(size_t)y * (size_t)surface.width + (size_t)x];
    }
  }
  for (HWND handle : window->children) {
    const Window* child = FindWindowObject(handle);
    // Skipping a hidden child skips its whole subtree, even descendants that have WS_VISIBLE
    // themselves.
    if (!(child->style & WS_VISIBLE)) continue;
    RECT insets = NonClientInsets(child);
    // A surface holds only the client area, so the child's insets are added to its position: left
    // 10 with an inset of 2 draws from 12.
    Compose(child, out, originX + child->rect.left + insets.left,
            originY + child->rect.top + insets.top);
  }
}

std::vector<png_byte> ToRgb(const Bitmap& image) {
  std::vector<png_byte> rgb;
  rgb.reserve(image.pixels.size() * 3);
  for (uint32_t pixel : image.pixels) {
    // Red comes from bits 16 to 23, then green, then blue: 0x112233 becomes 0x11, 0x22, 0x33. The
    // top byte is dropped.
    rgb.push_back((png_byte)(pixel >> 16));
    rgb.push_back((png_byte)(pixel >> 8));
    rgb.push_back((png_byte)pixel);
  }
  return rgb;
}

}  // namespace

}  // namespace win32

using namespace win32;

BOOL Win32SaveWindowPng(HWND handle, const char* path) {
  Window* window = FindWindowObject(handle);
  if (!window || !path || window->surface.width == 0 || window->surface.height == 0) return FALSE;
  Bitmap image;
  if (!image.Resize(window->surface.width, window->surface.height)) return FALSE;
  Compose(window, &image, 0, 0);
  std::vector<png_byte> rgb = ToRgb(image);
  png_image png = {};
  png.version = PNG_IMAGE_VERSION;
  png.width = (png_uint_32)image.width;
  png.height = (png_uint_32)image.height;
  png.format = PNG_FORMAT_RGB;
  // A row stride of 0 tells libpng that rows are tightly packed, which is how ToRgb lays them out.
  bool written = png_image_write_to_file(&png, path, 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return written;
}
