// SPDX-License-Identifier: GPL-2.0-or-later
#include "port_surface.h"

#include <string.h>

#include <algorithm>

#include "context_surface.h"
#include "huge_pages.h"
#include "placedpdf/errors.h"
#include "processor_features.h"

namespace {

int64_t bandBytes = kMaxBandBytes;
int32_t bandSurfaces = 0;

uint32_t* SurfaceRow(cairo_surface_t* surface, int y) {
  unsigned char* data = cairo_image_surface_get_data(surface);
  return reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(surface));
}

// Bytes 12, 34, 56 in hex become 0xFF123456, cairo's RGB24 order with the unused top byte filled.
uint32_t SurfacePixel(const uint8_t* rgb) {
  return 0xFF000000u | uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
}

// Every pixel of the row equal to the one before it: the whole row is one
// colour, as in a raster a client has filled with white.
bool OneColour(const uint8_t* row, int width) {
  // Compares the row with itself shifted by one pixel, so one memcmp checks all neighbours.
  return width < 2 || memcmp(row, row + 3, 3 * static_cast<size_t>(width - 1)) == 0;
}

// Rows top to top + rows of the raster become the band's rows 0 onwards.
void CopyRasterIn(const PdfRasterDeviceRecord& r, int32_t top, int32_t rows,
                  cairo_surface_t* surface) {
  for (int y = 0; y < rows; ++y) {
    const uint8_t* from = r.pixels + size_t(top + y) * r.rowBytes;
    uint32_t* to = SurfaceRow(surface, y);
    if (OneColour(from, r.width)) {
      std::fill_n(to, r.width, SurfacePixel(from));
      continue;
    }
    for (int x = 0; x < r.width; ++x, from += 3) to[x] = SurfacePixel(from);
  }
  cairo_surface_mark_dirty(surface);
}

void CopyRasterOut(cairo_surface_t* surface, const PdfRasterDeviceRecord& r, int32_t top) {
  cairo_surface_flush(surface);
  const int rows = cairo_image_surface_get_height(surface);
  for (int y = 0; y < rows; ++y) {
    const uint32_t* from = SurfaceRow(surface, y);
    uint8_t* to = r.pixels + size_t(top + y) * r.rowBytes;
    int x = Processor().ssse3 ? CopyRowOutSsse3(from, to, r.width) : 0;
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

}  // namespace

void SetBandBytes(int64_t bytes) { bandBytes = bytes > 0 ? bytes : kMaxBandBytes; }

int32_t BandSurfacesMade() { return bandSurfaces; }

int32_t RasterBandRows(const PdfRasterDeviceRecord& r) {
  const int64_t rowBytes = int64_t{4} * r.width;
  return int32_t(std::clamp<int64_t>(bandBytes / rowBytes, 1, r.height));
}

int32_t OpenRasterBand(const PdfRasterDeviceRecord& r, int32_t top, int32_t rows,
                       cairo_surface_t** surface) {
  *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, r.width, rows);
  if (cairo_surface_status(*surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(*surface);
    return PdfErrNoMemory;
  }
  ++bandSurfaces;
  AdviseHugePages(cairo_image_surface_get_data(*surface),
                  size_t(cairo_image_surface_get_stride(*surface)) * rows);
  CopyRasterIn(r, top, rows, *surface);
  return 0;
}

void CloseRasterBand(cairo_surface_t* surface, const PdfRasterDeviceRecord& r, int32_t top,
                     bool keep) {
  if (keep) CopyRasterOut(surface, r, top);
  cairo_surface_destroy(surface);
}

void PortOrigin(const PdfPortRec* port, double* x, double* y) {
  // A null device marks a port on a device context.
  if (!port->device) return ContextOrigin(port->dc, x, y);
  *x = port->device->raster.x;
  *y = port->device->raster.y;
}
