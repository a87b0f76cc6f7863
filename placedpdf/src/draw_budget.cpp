// SPDX-License-Identifier: GPL-2.0-or-later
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

// Parsing an element and building its object; setting up a function of a
// stitching function, whose own elements are parsed besides; reading and
// converting a sample of a function's table.
constexpr double kParsedElementCost = 400;
constexpr double kFunctionPieceCost = 3000;
constexpr double kFunctionSampleCost = 20;
// A function's sample table holds a double per sample.
constexpr double kMaxFunctionSamples = double(int64_t{1} << 24);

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

namespace {

bool WithinImageBounds(double width, double height) {
  return width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= double(kMaxImagePixels);
}

}  // namespace

bool DrawBudget::Image(int width, int height) {
  if (error_) return false;
  if (!WithinImageBounds(width, height)) return Fail(PdfErrNoMemory);
  return Charge(kOperatorCost + kImagePixelCost * double(width) * double(height));
}

bool DrawBudget::GlyphSurface(double width, double height, double addedPixels) {
  if (error_) return false;
  if (!WithinImageBounds(width, height)) return Fail(PdfErrNoMemory);
  return Charge(kImagePixelCost * addedPixels);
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

bool DrawBudget::Save() {
  if (++depth_ > kMaxDepth) return Fail(PdfErrTooComplex);
  return Operators(1);
}

bool DrawBudget::TooDeep() { return Fail(PdfErrTooComplex); }

void DrawBudget::Restore() {
  if (depth_ > 0) --depth_;
}

bool DrawBudget::ParsedElements(double count) { return Charge(kParsedElementCost * count); }

bool DrawBudget::FunctionPieces(double count) { return Charge(kFunctionPieceCost * count); }

bool DrawBudget::FunctionSamples(double count) {
  if (error_) return false;
  if (!(count <= kMaxFunctionSamples)) return Fail(PdfErrNoMemory);
  return Charge(kFunctionSampleCost * count);
}

bool DrawBudget::AbortCheck(void* budget) {
  return !static_cast<DrawBudget*>(budget)->Operators(kOperatorsPerCheck);
}
