/*
 * Draws one page onto a port: works out the matrix from page to surface pixels, opens the surface,
 * lets the engine render through a cairo context and closes the surface again. DrawPage returns
 * its error instead of raising it, so that the context and surface are given back first.
 */
#include <math.h>

#include "cairo_error.h"
#include "call_faults.h"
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

int32_t DrawPage(const PdfPageRec* page, const PdfPortRec* port) {
  const cairo_matrix_t toSurface = PageToSurface(page, port);
  // A page squashed to a line or a point covers no area, so this counts as success; cairo would
  // put the context in error over such a matrix.
  if (Singular(toSurface)) return 0;
  cairo_surface_t* surface = nullptr;
  int32_t error = OpenPortSurface(port, &surface);
  if (error) return error;
  cairo_t* cr = cairo_create(surface);
  cairo_set_matrix(cr, &toSurface);
  const double pixels = double(cairo_image_surface_get_width(surface)) *
                        double(cairo_image_surface_get_height(surface));
  // The mean scale of both directions: 2 by 8 gives sqrt(16) = 4. A mirrored page has a negative
  // determinant, hence fabs.
  const double pixelsPerPoint = sqrt(fabs(Determinant(toSurface)));
  error = RenderEnginePage(page->document, page->page, cr, false, pixels, pixelsPerPoint);
  if (!error) error = ErrorOfCairo(cairo_status(cr));
  cairo_destroy(cr);
  ClosePortSurface(port, surface, error == 0);
  return error;
}

}  // namespace

void PDPageDrawContents(PdfPage page, PdfPort port, void*, uint32_t, void*, void*, void*, void*) {
  PLACEDPDF_ENTRY();
  if (!Ports().Has(port)) ASRaise(PdfErrBadParameter);
  const int32_t error = DrawPage(LivePage(page), port);
  if (error) ASRaise(error);
}
