// SPDX-License-Identifier: GPL-2.0-or-later
// The pixels a raster port draws on, as cairo surfaces of a band of its rows
// each, and where a port's device pixels lie.
#pragma once

#include <cairo.h>
#include <stdint.h>

#include "device.h"

// The largest 32-bit surface a raster is drawn on at once: a larger raster
// is drawn in bands of rows, so that drawing it takes its client's raster and
// one band, not a second copy of the whole page beside it.
constexpr int64_t kMaxBandBytes = int64_t{64} << 20;

// Rows of the raster drawn at once: all of them while they fit in the band
// bytes (kMaxBandBytes unless a test set others), else as many as fit, at
// least one.
int32_t RasterBandRows(const PdfRasterDeviceRecord& r);
// Answers 0 and a surface of rows rows of the raster from row top, its pixels
// copied in, or PdfErrNoMemory.
int32_t OpenRasterBand(const PdfRasterDeviceRecord& r, int32_t top, int32_t rows,
                       cairo_surface_t** surface);
// Ends a band's drawing and destroys its surface; with keep, the raster gets
// the drawn pixels back as red, green, blue bytes.
void CloseRasterBand(cairo_surface_t* surface, const PdfRasterDeviceRecord& r, int32_t top,
                     bool keep);
// For tests: the band bytes from now on (0 for kMaxBandBytes again), and the
// band surfaces made since the library was loaded.
void SetBandBytes(int64_t bytes);
int32_t BandSurfacesMade();

// Where device pixel (0, 0) of the port lies on its surface (a raster's on
// the surface of its whole rows).
void PortOrigin(const PdfPortRec* port, double* x, double* y);

// Four pixels a step: each 32-bit pixel (blue, green, red, unused in memory)
// becomes red, green, blue. A step stores 16 bytes, so it runs only while six
// pixels remain; the four bytes past its twelve belong to the next pixels.
// Answers the pixels done. For processors with SSSE3 only.
int CopyRowOutSsse3(const uint32_t* from, uint8_t* to, int width);
