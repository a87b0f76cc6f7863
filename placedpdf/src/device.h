// SPDX-License-Identifier: GPL-2.0-or-later
// Raster devices over a client's 24-bit RGB raster, and the ports that draw
// on them or on a device context.
#pragma once

#include <cairo.h>
#include <stdint.h>

#include "placedpdf/records.h"
#include "platform_win32.h"
#include "registry.h"

struct PdfRasterDeviceRec {
  PdfMemoryProcs memory;
  PdfRasterDeviceRecord raster;
  int32_t ports;  // ports that draw on it
  bool deleted;   // its handle is gone; it goes with its last port
};

struct PdfPortRec {
  PdfMemoryProcs memory;
  PdfRasterDeviceRec* device;  // null for a port on a device context
  HDC dc;
  cairo_matrix_t matrix;  // user space to device pixels
};

Registry<PdfRasterDeviceRec>& Devices();
Registry<PdfPortRec>& Ports();

// A port's share of a device ends; a deleted device goes with its last port.
void DetachPort(PdfRasterDeviceRec* device);
