// SPDX-License-Identifier: GPL-2.0-or-later
#include "preview.h"

#include <string.h>

#include "filter_memory/filter_memory.h"
#include "library_frame.h"
#include "library_startup.h"
#include "page_geometry.h"
#include "pixel_swap.h"

namespace {

constexpr uint32_t kDrawFlags = 6;
constexpr int32_t kBeginRow = 4;
constexpr int32_t kRowsPercent = 50;

struct Preview {
  PdfPort port;
  PdfRasterDevice device;
  uint8_t* pixels;
};

// The raster's size and the factor that maps the page box onto it.
struct PreviewSize {
  int64_t width;
  int64_t height;
  double scale;
  PdfFixed factor;
};

PreviewSize SizeFor(const FilterRecord* record, const PdfFixedRect& box,
                    const PageSelection* selection) {
  if (record->flags & FlagPreview) {
    const RECT& frame = record->frameRect;
    // With FlagPreview the raster takes the frame's full size at scale 1.0, and the fit to the
    // page goes into the matrix factor alone. The selected resolution plays no part in the size.
    return {Distance(frame.left, frame.right), Distance(frame.bottom, frame.top), 1.0,
            FitScale(box, frame)};
  }
  double scale = ResolutionScale(selection->resolutionIndex);
  // Here the same scale sizes the raster and the matrix, so the drawing matches the pixel count.
  return {WholePoints(BoxWidth(box)), WholePoints(BoxHeight(box)), scale, FixedScaleFactor(scale)};
}

PdfRasterDeviceRecord DeviceRecord(const RasterPlan& plan, uint8_t* pixels) {
  PdfRasterDeviceRecord device;
  memset(&device, 0, sizeof device);
  // PlanRaster caps both sides at 32767, the largest int16_t, so these casts lose nothing.
  device.width = static_cast<int16_t>(plan.width);
  device.height = static_cast<int16_t>(plan.height);
  device.pixels = pixels;
  device.rowBytes = plan.rowBytes;
  device.colorModel = PdfColorModelRgb;
  device.bitsPerPixel = 24;
  return device;
}

void Deliver(FilterRecord* record, const RasterPlan& plan, uint8_t* pixels,
             const PageSelection* selection) {
  int32_t resolution = DotsPerKilometre(PreviewDpi(selection->resolutionIndex));
  record->xResolution = resolution;
  record->yResolution = resolution;
  // The opening call passes the record in place of pixels. The resolution is already in the record
  // by then, and a zero answer from either call abandons the delivery.
  if (!record->putRowsProc(record, kBeginRow, 0, 0, 0, 0, 0, record->userData))
    ASRaise(kFilterFailure);
  if (!record->putRowsProc(pixels, 0, 0, plan.height, plan.width, plan.rowBytes, kRowsPercent,
                           record->userData))
    ASRaise(kFilterFailure);
}

// Runs inside RenderPreview's frame; what it makes stays in *preview.
void DrawAndDeliver(FilterRecord* record, PdfPage page, const PageSelection* selection,
                    Preview* preview) {
  PdfFixedMatrix matrix = {};
  PDPageGetDefaultMatrix(page, &matrix);
  // The box is measured with the unscaled matrix. Scaling the matrix first would count the factor
  // twice.
  PreviewSize size = SizeFor(record, PageBox(page, matrix), selection);
  RasterPlan plan;
  // A refused plan is left unfilled, so the code below relies on FailWith not returning.
  if (int32_t refused = PlanRaster(size.width, size.height, size.scale, &plan))
    FailWith(record, refused);
  ScaleMatrix(&matrix, size.factor);

  preview->pixels = static_cast<uint8_t*>(FilterMalloc(plan.bufferSize, "pixel buffer"));
  if (!preview->pixels) FailWith(record, StatusNoMemory);
  // Fills the raster with white, which remains wherever the page draws nothing.
  memset(preview->pixels, 0xFF, plan.bufferSize);
  PdfRasterDeviceRecord deviceRecord = DeviceRecord(plan, preview->pixels);
  preview->device = AGMNewRasterDev(&memoryProcs, &deviceRecord, nullptr);
  if (!preview->device) ASRaise(kFilterFailure);
  preview->port = AGMNewRasterPort(&memoryProcs, nullptr, nullptr, preview->device);
  if (!preview->port) ASRaise(kFilterFailure);

  AGMConcat(preview->port, &matrix, nullptr);
  PDPageDrawContents(page, preview->port, nullptr, kDrawFlags, nullptr, nullptr, nullptr, nullptr);
  // The swap waits until drawing is done, since the library draws in red, green, blue order. It
  // covers plan.width pixels a row and leaves the padding alone.
  for (int32_t row = 0; row < plan.height; ++row)
    SwapRedBlue(preview->pixels + static_cast<size_t>(row) * plan.rowBytes, plan.width);
  Deliver(record, plan, preview->pixels, selection);
}

void DeletePreview(Preview* preview, FilterRecord* record) {
  // Deletes in reverse order of creation: the port draws on the device, and the device writes into
  // the pixels.
  if (preview->port) RunRelease(record, [&] { AGMDeletePort(preview->port); });
  if (preview->device) RunRelease(record, [&] { AGMDeleteRasterDev(preview->device); });
  FilterFree(preview->pixels);
  *preview = {};
}

}  // namespace

void ScaleMatrix(PdfFixedMatrix* matrix, PdfFixed factor) {
  // FixedMul keeps the 16.16 format: 0x20000 (2.0) times 0x8000 (0.5) gives 0x10000 (1.0).
  matrix->a = FixedMul(matrix->a, factor);
  matrix->b = FixedMul(matrix->b, factor);
  matrix->c = FixedMul(matrix->c, factor);
  matrix->d = FixedMul(matrix->d, factor);
  matrix->h = FixedMul(matrix->h, factor);
  matrix->v = FixedMul(matrix->v, factor);
}

void RenderPreview(FilterRecord* record, PdfPage page, const PageSelection* selection) {
  Preview preview = {};
  // RunMapped stops the failure here, so that DeletePreview runs before the error goes on to the
  // caller's frame.
  bool delivered = RunMapped(record, [&] { DrawAndDeliver(record, page, selection, &preview); });
  DeletePreview(&preview, record);
  if (!delivered) ASRaise(kFilterFailure);
}
