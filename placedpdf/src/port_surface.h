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
