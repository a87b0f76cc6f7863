// SPDX-License-Identifier: GPL-2.0-or-later
// Device contexts of the Win32 stand-in, whose memory surface cairo draws on
// directly.
#include "context_surface.h"

#include "placedpdf/errors.h"

// Lends a device context's own pixels to cairo as an image surface, so drawing lands there without
// a copy and the pixels must outlive the surface.
bool UsableContext(HDC dc) {
  Win32Surface surface;
  return Win32GetSurface(dc, &surface);
}

void ContextOrigin(HDC, double* x, double* y) { *x = *y = 0; }

int32_t OpenContextSurface(HDC dc, cairo_surface_t** surface) {
  Win32Surface pixels;
  // Cairo needs whole 32-bit pixels in each row: a width of 10 asks for a stride of at least 40
  // bytes.
  if (!Win32GetSurface(dc, &pixels) || !pixels.pixels || pixels.width <= 0 || pixels.height <= 0 ||
      pixels.stride < cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, pixels.width)) {
    return PdfErrSurface;
  }
  *surface = cairo_image_surface_create_for_data(pixels.pixels, CAIRO_FORMAT_RGB24, pixels.width,
                                                 pixels.height, pixels.stride);
  // Cairo reports failure through an error surface rather than null, so only the status tells.
  if (cairo_surface_status(*surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(*surface);
    return PdfErrSurface;
  }
  return 0;
}

void CloseContextSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
}
