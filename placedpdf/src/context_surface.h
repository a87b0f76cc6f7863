// SPDX-License-Identifier: GPL-2.0-or-later
// The pixels of a device context as a cairo surface. Each platform reaches
// them its own way: the stand-in hands out its memory surface, Windows copies
// them into a DIB section and back.
#pragma once

#include <cairo.h>
#include <stdint.h>

#include "platform_win32.h"

// True when a port can draw on the context.
bool UsableContext(HDC dc);
// Where the surface's pixel (0, 0) lies in the context's coordinates.
void ContextOrigin(HDC dc, double* x, double* y);
// Answers 0 and the surface, or PdfErrSurface.
int32_t OpenContextSurface(HDC dc, cairo_surface_t** surface);
// What was drawn reaches the context; the surface is destroyed.
void CloseContextSurface(cairo_surface_t* surface);
