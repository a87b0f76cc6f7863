// SPDX-License-Identifier: GPL-2.0-or-later
#include <math.h>

#include <algorithm>

#include "cairo_error.h"
#include "call_faults.h"
#include "context_surface.h"
#include "device.h"
#include "engine.h"
#include "page.h"
#include "placedpdf/placedpdf.h"
#include "port_surface.h"

namespace {

// From the engine's drawing space (the page as shown, in points) to the pixels
// of the port's surface.
cairo_matrix_t PageToSurface(const PdfPageRec* page, const PdfPortRec* port) {
  cairo_matrix_t shownToUser = ShownMatrix(page->shape);
  cairo_matrix_invert(&shownToUser);
  cairo_matrix_t result;
  // cairo applies the first operand first: shown page to user space, then user space to device
  // pixels, and below the shift to the surface's origin. With an origin of (100, 50), device pixel
  // (100, 50) becomes surface pixel (0, 0).
  cairo_matrix_multiply(&result, &shownToUser, &port->matrix);
  double x = 0, y = 0;
  PortOrigin(port, &x, &y);
  cairo_matrix_t origin;
  cairo_matrix_init_translate(&origin, -x, -y);
  cairo_matrix_multiply(&result, &result, &origin);
  return result;
}

double Determinant(const cairo_matrix_t& m) { return m.xx * m.yy - m.xy * m.yx; }

bool Singular(const cairo_matrix_t& m) { return Determinant(m) == 0; }

// cairo's own tolerance: curves are flattened to within a tenth of a pixel.
constexpr double kCairoTolerance = 0.1;
// A page drawn on a device context at less than half its size is a
// thumbnail (the import dialog's strip), where a flattening error of half a
// pixel does not show and stroking takes a good part less time.
constexpr double kThumbnailTolerance = 0.5;
constexpr double kThumbnailScale = 0.5;

double ContextTolerance(const cairo_matrix_t& toSurface) {
  return sqrt(fabs(Determinant(toSurface))) < kThumbnailScale ? kThumbnailTolerance
                                                              : kCairoTolerance;
}

int32_t DrawOnSurface(const PdfPageRec* page, const cairo_matrix_t& toSurface,
                      cairo_surface_t* surface, double outputPixels, double tolerance) {
  cairo_t* cr = cairo_create(surface);
  cairo_set_matrix(cr, &toSurface);
  cairo_set_tolerance(cr, tolerance);
  const double pixelsPerPoint = sqrt(fabs(Determinant(toSurface)));
  int32_t error =
      RenderEnginePage(page->document, page->page, cr, false, outputPixels, pixelsPerPoint);
  if (!error) error = ErrorOfCairo(cairo_status(cr));
  cairo_destroy(cr);
  return error;
}

int32_t DrawOnContext(const PdfPageRec* page, const PdfPortRec* port,
                      const cairo_matrix_t& toSurface) {
  cairo_surface_t* surface = nullptr;
  if (int32_t error = OpenContextSurface(port->dc, &surface)) return error;
  const double pixels = double(cairo_image_surface_get_width(surface)) *
                        double(cairo_image_surface_get_height(surface));
  const int32_t error =
      DrawOnSurface(page, toSurface, surface, pixels, ContextTolerance(toSurface));
  CloseContextSurface(surface);
  return error;
}

// Band by band from the top; each band is drawn with the budget of the whole
// raster, so that a page's drawing is refused or not whatever its bands.
int32_t DrawOnRaster(const PdfPageRec* page, const PdfRasterDeviceRecord& raster,
                     const cairo_matrix_t& toSurface) {
  const double pixels = double(raster.width) * double(raster.height);
  const int32_t bandRows = RasterBandRows(raster);
  for (int32_t top = 0; top < raster.height; top += bandRows) {
    const int32_t rows = std::min(bandRows, raster.height - top);
    cairo_surface_t* surface = nullptr;
    if (int32_t error = OpenRasterBand(raster, top, rows, &surface)) return error;
    cairo_matrix_t toBand = toSurface;
    toBand.y0 -= top;
    const int32_t error = DrawOnSurface(page, toBand, surface, pixels, kCairoTolerance);
    CloseRasterBand(surface, raster, top, error == 0);
    if (error) return error;
  }
  return 0;
}

int32_t DrawPage(const PdfPageRec* page, const PdfPortRec* port) {
  const cairo_matrix_t toSurface = PageToSurface(page, port);
  if (Singular(toSurface)) return 0;
  return port->device ? DrawOnRaster(page, port->device->raster, toSurface)
                      : DrawOnContext(page, port, toSurface);
}

}  // namespace

void PDPageDrawContents(PdfPage page, PdfPort port, void*, uint32_t, void*, void*, void*, void*) {
  PLACEDPDF_ENTRY();
  if (!Ports().Has(port)) ASRaise(PdfErrBadParameter);
  const int32_t error = DrawPage(LivePage(page), port);
  if (error) ASRaise(error);
}
