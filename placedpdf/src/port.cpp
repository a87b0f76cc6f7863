// SPDX-License-Identifier: GPL-2.0-or-later
#include "call_faults.h"
#include "client_memory.h"
#include "context_surface.h"
#include "device.h"
#include "fixed_convert.h"
#include "placedpdf/placedpdf.h"
#include "startup.h"

// Creates, transforms and deletes drawing ports, each of which targets either a raster device or a
// device context. Both constructors go through MakePort, which allocates with the client's memory
// procedures and registers the port. Later calls check that registry before reading a port.
Registry<PdfPortRec>& Ports() {
  static Registry<PdfPortRec> ports;
  return ports;
}

namespace {

PdfPortRec* MakePort(const PdfMemoryProcs* memory, PdfRasterDeviceRec* device, HDC dc) {
  PdfMemoryProcs chosen;
  if (!ChooseMemory(memory, &chosen)) return nullptr;
  auto* port = static_cast<PdfPortRec*>(chosen.allocate(sizeof(PdfPortRec)));
  if (!port) return nullptr;
  *port = {chosen, device, dc, {}};
  cairo_matrix_init_identity(&port->matrix);
  if (!Ports().Add(port)) {
    chosen.free(port);
    return nullptr;
  }
  // Counted only after registration succeeded, so the failure path above has no count to undo;
  // AGMDeletePort gives it back through DetachPort.
  if (device) ++device->ports;
  return port;
}

}  // namespace

PdfPort AGMNewRasterPort(const PdfMemoryProcs* memory, void*, void*, PdfRasterDevice device) {
  PLACEDPDF_ENTRY(nullptr);
  if (!DrawingStarted() || !Devices().Has(device)) return nullptr;
  return MakePort(memory, device, nullptr);
}

PdfPort AGMNewBitmapPort(HDC dc, const PdfMemoryProcs* memory, void*) {
  PLACEDPDF_ENTRY(nullptr);
  if (!DrawingStarted() || !UsableContext(dc)) return nullptr;
  return MakePort(memory, nullptr, dc);
}

void AGMConcat(PdfPort port, const PdfFixedMatrix* matrix, void*) {
  PLACEDPDF_ENTRY();
  if (!Ports().Has(port) || !matrix) ASRaise(PdfErrBadParameter);
  const cairo_matrix_t first = MatrixFromFixed(*matrix);
  // The new matrix applies before the existing one: with a scale by 2 in place, adding a shift by
  // 10 takes x = 1 to 11, then 22.
  cairo_matrix_multiply(&port->matrix, &first, &port->matrix);
}

void AGMDeletePort(PdfPort port) {
  PLACEDPDF_ENTRY();
  if (!port) return;
  if (!Ports().Remove(port)) ASRaise(PdfErrBadParameter);
  if (port->device) DetachPort(port->device);
  // Comes last, since the device and the procedure that frees the port are both read from the port
  // itself.
  port->memory.free(port);
}
