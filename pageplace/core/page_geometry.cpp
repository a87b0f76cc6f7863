#include "page_geometry.h"

#include <math.h>
#include <tmmintrin.h>

#include "filter_api/filter_record.h"
#include "size_limits.h"

namespace {

constexpr double kOneSeventySecond = 1.0 / 72;
constexpr double kDotsPerKilometrePerDpi = 39370.07874015748;

// Five pixels a step: 16 bytes loaded and stored, the last one as it was. A
// step runs only while six pixels remain, so it never touches the padding.
// Answers the pixels done.
__attribute__((target("ssse3"))) int32_t SwapRedBlueSsse3(uint8_t* row, int32_t count) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15);
  int32_t i = 0;
  for (; count - i >= 6; i += 5, row += 15) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm_shuffle_epi8(pixels, order));
  }
  return i;
}

bool ProcessorHasSsse3() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("ssse3");
}

}  // namespace

int32_t PreviewDpi(int32_t resolutionIndex) {
  if (resolutionIndex < 0 || resolutionIndex >= PREVIEW_DPI_COUNT) return previewDpi[0];
  return previewDpi[resolutionIndex];
}

double ResolutionScale(int32_t resolutionIndex) {
  return PreviewDpi(resolutionIndex) * kOneSeventySecond;
}

int32_t DotsPerKilometre(int32_t dotsPerInch) {
  return static_cast<int32_t>(lround(dotsPerInch * kDotsPerKilometrePerDpi));
}

int64_t Distance(int32_t from, int32_t to) {
  int64_t extent = static_cast<int64_t>(to) - from;
  return extent < 0 ? -extent : extent;
}

int32_t WholePoints(int64_t length) { return static_cast<int32_t>((length + 0x8000) >> 16); }

int32_t FixedScaleFactor(double scale) {
  double factor = scale * 65536 + 0.5;
  if (!(factor < INT32_MAX)) return INT32_MAX;  // also for NaN
  if (factor <= INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(factor);
}

int64_t BoxWidth(const PdfFixedRect& box) { return Distance(box.left, box.right); }
int64_t BoxHeight(const PdfFixedRect& box) { return Distance(box.bottom, box.top); }

int32_t FitScale(const PdfFixedRect& box, const RECT& rect) {
  double sw = BoxWidth(box) / 65536.0;
  double sh = BoxHeight(box) / 65536.0;
  double dw = static_cast<double>(Distance(rect.left, rect.right));
  double dh = static_cast<double>(Distance(rect.bottom, rect.top));
  if (sw == 0 && sh == 0) return 0;
  bool heightDecides = sw == 0 || (sh != 0 && sh - dh >= sw - dw);
  return FixedScaleFactor(heightDecides ? dh / sh : dw / sw);
}

int32_t RasterRowBytes(int32_t width) { return (3 * width + 3) & ~3; }

void SwapRedBlue(uint8_t* row, int32_t count) {
  static const bool ssse3 = ProcessorHasSsse3();
  int32_t i = ssse3 && count > 0 ? SwapRedBlueSsse3(row, count) : 0;
  for (row += 3 * i; i < count; ++i, row += 3) {
    uint8_t red = row[0];
    row[0] = row[2];
    row[2] = red;
  }
}

int32_t PlanRaster(int64_t width, int64_t height, double scale, RasterPlan* plan) {
  double w = trunc(width * scale);
  double h = trunc(height * scale);
  if (!(w >= 1) || !(h >= 1)) return StatusUnsupported;
  if (w > kMaxRasterSide || h > kMaxRasterSide) return StatusNoMemory;
  int32_t rowBytes = RasterRowBytes(static_cast<int32_t>(w));
  int64_t bytes = static_cast<int64_t>(h) * rowBytes;
  if (bytes > kMaxRasterBytes) return StatusNoMemory;
  *plan = {static_cast<int32_t>(w), static_cast<int32_t>(h), rowBytes,
           static_cast<size_t>(bytes)};
  return 0;
}
