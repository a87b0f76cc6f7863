#include "port_surface.h"

#include <string.h>
#include <tmmintrin.h>

#include <algorithm>

#include "context_surface.h"
#include "placedpdf/errors.h"

namespace {

uint32_t* SurfaceRow(cairo_surface_t* surface, int y) {
  unsigned char* data = cairo_image_surface_get_data(surface);
  return reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(surface));
}

uint32_t SurfacePixel(const uint8_t* rgb) {
  return 0xFF000000u | uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
}

// Every pixel of the row equal to the one before it: the whole row is one
// colour, as in a raster a client has filled with white.
bool OneColour(const uint8_t* row, int width) {
  return width < 2 || memcmp(row, row + 3, 3 * static_cast<size_t>(width - 1)) == 0;
}

void CopyRasterIn(const PdfRasterDeviceRecord& r, cairo_surface_t* surface) {
  for (int y = 0; y < r.height; ++y) {
    const uint8_t* from = r.pixels + y * r.rowBytes;
    uint32_t* to = SurfaceRow(surface, y);
    if (OneColour(from, r.width)) {
      std::fill_n(to, r.width, SurfacePixel(from));
      continue;
    }
    for (int x = 0; x < r.width; ++x, from += 3) to[x] = SurfacePixel(from);
  }
  cairo_surface_mark_dirty(surface);
}

// Four pixels a step: each 32-bit pixel (blue, green, red, unused in memory)
// becomes red, green, blue. A step stores 16 bytes, so it runs only while six
// pixels remain; the four bytes past its twelve belong to the next pixels.
// Answers the pixels done.
__attribute__((target("ssse3"))) int CopyRowOutSsse3(const uint32_t* from, uint8_t* to,
                                                     int width) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  int x = 0;
  for (; width - x >= 6; x += 4, to += 12) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_shuffle_epi8(pixels, order));
  }
  return x;
}

bool ProcessorHasSsse3() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("ssse3");
}

void CopyRasterOut(cairo_surface_t* surface, const PdfRasterDeviceRecord& r) {
  static const bool ssse3 = ProcessorHasSsse3();
  cairo_surface_flush(surface);
  for (int y = 0; y < r.height; ++y) {
    const uint32_t* from = SurfaceRow(surface, y);
    uint8_t* to = r.pixels + y * r.rowBytes;
    int x = ssse3 ? CopyRowOutSsse3(from, to, r.width) : 0;
    to += 3 * x;
    // Red, green, blue and a zero as one little-endian word, whose zero the
    // next pixel overwrites; the last pixel of the row goes byte by byte.
    for (; x + 1 < r.width; ++x, to += 3) {
      const uint32_t rgb = __builtin_bswap32(from[x]) >> 8;
      memcpy(to, &rgb, sizeof rgb);
    }
    to[0] = static_cast<uint8_t>(from[x] >> 16);
    to[1] = static_cast<uint8_t>(from[x] >> 8);
    to[2] = static_cast<uint8_t>(from[x]);
  }
}

int32_t RasterSurface(const PdfRasterDeviceRecord& r, cairo_surface_t** surface) {
  *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, r.width, r.height);
  if (cairo_surface_status(*surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(*surface);
    return PdfErrNoMemory;
  }
  CopyRasterIn(r, *surface);
  return 0;
}

}  // namespace

int32_t OpenPortSurface(const PdfPortRec* port, cairo_surface_t** surface) {
  return port->device ? RasterSurface(port->device->raster, surface)
                      : OpenContextSurface(port->dc, surface);
}

void PortOrigin(const PdfPortRec* port, double* x, double* y) {
  if (!port->device) return ContextOrigin(port->dc, x, y);
  *x = port->device->raster.x;
  *y = port->device->raster.y;
}

void ClosePortSurface(const PdfPortRec* port, cairo_surface_t* surface, bool keep) {
  if (!port->device) return CloseContextSurface(surface);
  if (keep) CopyRasterOut(surface, port->device->raster);
  cairo_surface_destroy(surface);
}
