#include "draw_budget.h"

#include "placedpdf/errors.h"

namespace {

// Work is counted in units of about a nanosecond of this machine's drawing:
// what filling one pixel costs. The budget is some seconds of it, more for
// outputs so large that filling them a few dozen times takes longer.
constexpr double kBaseBudget = 3e9;
constexpr double kBudgetPerOutputPixel = 64;

constexpr double kOperatorCost = 300;
constexpr double kGlyphCost = 300;
constexpr double kPaintPixelCost = 0.25;  // cairo fills plain regions fast
constexpr double kImagePixelCost = 20;    // decoding, converting and scaling a pixel
constexpr double kTileCost = 8000;        // one repetition of a cell the engine draws
// A printed cell is clipped and recorded on its own, and the renderer
// writes each one out with its clip at the end of the page.
constexpr double kPrintedTileCost = 320000;

// A pattern drawn cell by cell may repeat up to this many times per output
// pixel, or this many times on any output: beyond, the cells are finer than
// the pixels that show them.
constexpr double kTilesPerPixel = 1;
constexpr double kFreeTiles = 65536;

// Nested graphics states; each holds a copy of the whole state.
constexpr int kMaxDepth = 65536;

// Gfx asks its abort check after every eleventh operator.
constexpr int kOperatorsPerCheck = 11;

}  // namespace

DrawBudget::DrawBudget(double outputPixels, double pixelsPerUnit, bool vectorOutput)
    : left_(kBaseBudget + kBudgetPerOutputPixel * outputPixels),
      pixelsPerArea_(pixelsPerUnit * pixelsPerUnit),
      paintPixelCost_(vectorOutput ? 0 : kPaintPixelCost),
      tileCost_(vectorOutput ? kPrintedTileCost : kTileCost) {}

bool DrawBudget::Fail(int32_t error) {
  if (!error_) error_ = error;
  return false;
}

bool DrawBudget::Charge(double units) {
  if (error_) return false;
  left_ -= units;
  return left_ >= 0 || Fail(PdfErrTooComplex);
}

bool DrawBudget::Image(int width, int height) {
  if (error_) return false;
  const int64_t w = width, h = height;
  if (w > kMaxImageSide || h > kMaxImageSide || w * h > kMaxImagePixels) {
    return Fail(PdfErrNoMemory);
  }
  return Charge(kOperatorCost + kImagePixelCost * double(w) * double(h));
}

bool DrawBudget::Tiles(double repetitions, double area) {
  if (repetitions > kFreeTiles + kTilesPerPixel * area * pixelsPerArea_) {
    return Fail(PdfErrTooComplex);
  }
  return Charge(tileCost_ * repetitions);
}

bool DrawBudget::Paint(double area) {
  return Charge(kOperatorCost + paintPixelCost_ * area * pixelsPerArea_);
}

bool DrawBudget::Operators(int count) { return Charge(kOperatorCost * count); }

bool DrawBudget::Glyph() { return Charge(kGlyphCost); }

bool DrawBudget::Type3GlyphFits(double side) {
  return side <= double(kMaxImageSide) && side * side <= double(kMaxImagePixels);
}

bool DrawBudget::Save() {
  if (++depth_ > kMaxDepth) return Fail(PdfErrTooComplex);
  return Operators(1);
}

void DrawBudget::Restore() {
  if (depth_ > 0) --depth_;
}

bool DrawBudget::AbortCheck(void* budget) {
  return !static_cast<DrawBudget*>(budget)->Operators(kOperatorsPerCheck);
}
