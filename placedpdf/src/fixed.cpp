// SPDX-License-Identifier: GPL-2.0-or-later
#include <math.h>
#include <stdint.h>

#include <algorithm>

#include "call_faults.h"
#include "fixed_convert.h"
#include "placedpdf/placedpdf.h"

namespace {

// Values past the 32-bit range stick at its ends instead of wrapping to the other sign.
PdfFixed Clamp(int64_t value) {
  return static_cast<PdfFixed>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The product of two 16.16 values in 16.16 units, rounded, not yet clamped.
int64_t Product(PdfFixed a, PdfFixed b) { return (static_cast<int64_t>(a) * b + 0x8000) >> 16; }

// Coordinates stay 64 bits wide because two products plus an offset can exceed 32 bits; callers
// clamp last.
struct Point {
  int64_t x, y;
};

// Each product is rounded by itself before the sum, and h and v are already in 16.16 units.
Point Transform(const PdfFixedMatrix& m, PdfFixed x, PdfFixed y) {
  return {Product(m.a, x) + Product(m.c, y) + m.h, Product(m.b, x) + Product(m.d, y) + m.v};
}

}  // namespace

bool FixedFromDouble(double value, PdfFixed* fixed) {
  const double scaled = nearbyint(value * 65536.0);
  // Written as a negated range test so that NaN, which fails every comparison, is refused too.
  if (!(scaled >= INT32_MIN && scaled <= INT32_MAX)) return false;
  *fixed = static_cast<PdfFixed>(scaled);
  return true;
}

cairo_matrix_t MatrixFromFixed(const PdfFixedMatrix& m) {
  cairo_matrix_t matrix;
  // Cairo takes xx, yx, xy, yy, x0, y0, so b lands in yx and c in xy.
  cairo_matrix_init(&matrix, FixedToDouble(m.a), FixedToDouble(m.b), FixedToDouble(m.c),
                    FixedToDouble(m.d), FixedToDouble(m.h), FixedToDouble(m.v));
  return matrix;
}

// Stops at the first entry that does not fit, with the earlier fields already written, so the
// result is usable only on true.
bool MatrixToFixed(const cairo_matrix_t& m, PdfFixedMatrix* fixed) {
  return FixedFromDouble(m.xx, &fixed->a) && FixedFromDouble(m.yx, &fixed->b) &&
         FixedFromDouble(m.xy, &fixed->c) && FixedFromDouble(m.yy, &fixed->d) &&
         FixedFromDouble(m.x0, &fixed->h) && FixedFromDouble(m.y0, &fixed->v);
}

// For example, 0x18000 (1.5) times 0x8000 (0.5) gives 0xC000 (0.75).
PdfFixed FixedMul(PdfFixed a, PdfFixed b) {
  PLACEDPDF_ENTRY(0);
  return Clamp(Product(a, b));
}

void FixedMatrixTransformRect(PdfFixedRect* out, const PdfFixedMatrix* matrix,
                              const PdfFixedRect* box) {
  PLACEDPDF_ENTRY();
  if (!out || !matrix || !box) ASRaise(PdfErrBadParameter);
  // A rotation or mirroring can make any corner the extreme one, so all four are transformed. They
  // are complete before out is written, so out may be the same rectangle as box.
  const Point corners[4] = {
      Transform(*matrix, box->left, box->top), Transform(*matrix, box->right, box->top),
      Transform(*matrix, box->right, box->bottom), Transform(*matrix, box->left, box->bottom)};
  Point low = corners[0];
  Point high = corners[0];
  for (const Point& p : corners) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  *out = {Clamp(low.x), Clamp(high.y), Clamp(high.x), Clamp(low.y)};
}
