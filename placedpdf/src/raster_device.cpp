// SPDX-License-Identifier: GPL-2.0-or-later
#include <stdint.h>

#include "call_faults.h"
#include "client_memory.h"
#include "device.h"
#include "placedpdf/placedpdf.h"
#include "startup.h"

// Makes and deletes raster devices in memory from the chosen procedures and keeps the live ones in
// a registry. Deleting takes a device out of the registry at once, but its memory stays while
// ports are attached, until DetachPort drops the last one.
Registry<PdfRasterDeviceRec>& Devices() {
  static Registry<PdfRasterDeviceRec> devices;
  return devices;
}

namespace {

bool UsableRaster(const PdfRasterDeviceRecord& r) {
  if (r.width <= 0 || r.height <= 0 || !r.pixels) return false;
  if (r.colorModel != PdfColorModelRgb || r.bitsPerPixel != 24) return false;
  // The product is taken in 64 bits: 60000 bytes by 40000 rows is 2,400,000,000, over INT32_MAX,
  // and is refused instead of wrapping.
  return r.rowBytes >= 3 * r.width && int64_t{r.rowBytes} * r.height <= INT32_MAX;
}

// The device carries its own copy of the procedures, so it is freed by the set that allocated it.
void FreeDevice(PdfRasterDeviceRec* device) { device->memory.free(device); }

}  // namespace

PdfRasterDevice AGMNewRasterDev(const PdfMemoryProcs* memory, const PdfRasterDeviceRecord* record,
                                void*) {
  PLACEDPDF_ENTRY(nullptr);
  PdfMemoryProcs chosen;
  if (!DrawingStarted() || !record || !UsableRaster(*record) || !ChooseMemory(memory, &chosen)) {
    return nullptr;
  }
  auto* device = static_cast<PdfRasterDeviceRec*>(chosen.allocate(sizeof(PdfRasterDeviceRec)));
  if (!device) return nullptr;
  *device = {chosen, *record, 0, false};
  if (!Devices().Add(device)) {
    FreeDevice(device);
    return nullptr;
  }
  return device;
}

void AGMDeleteRasterDev(PdfRasterDevice device) {
  PLACEDPDF_ENTRY();
  if (!device) return;
  if (!Devices().Remove(device)) ASRaise(PdfErrBadParameter);
  if (device->ports > 0) {
    device->deleted = true;
  } else {
    FreeDevice(device);
  }
}

void DetachPort(PdfRasterDeviceRec* device) {
  if (--device->ports == 0 && device->deleted) FreeDevice(device);
}
