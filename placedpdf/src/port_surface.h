// The pixels a port draws on, as a cairo surface.
#pragma once

#include <cairo.h>
#include <stdint.h>

#include "device.h"

// Answers 0 and the surface, or the error that prevents it. A raster's
// pixels are copied into a surface of cairo's own.
int32_t OpenPortSurface(const PdfPortRec* port, cairo_surface_t** surface);
// Where device pixel (0, 0) of the port lies on its surface.
void PortOrigin(const PdfPortRec* port, double* x, double* y);
// Ends the drawing; with keep, a raster gets the drawn pixels back as red,
// green, blue bytes.
void ClosePortSurface(const PdfPortRec* port, cairo_surface_t* surface, bool keep);

// Four pixels a step: each 32-bit pixel (blue, green, red, unused in memory)
// becomes red, green, blue. A step stores 16 bytes, so it runs only while six
// pixels remain; the four bytes past its twelve belong to the next pixels.
// Answers the pixels done. For processors with SSSE3 only.
int CopyRowOutSsse3(const uint32_t* from, uint8_t* to, int width);
