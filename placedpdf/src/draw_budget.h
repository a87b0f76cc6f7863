// What one drawing of a page may cost: bounds on the images it decodes and
// a budget of work that grows with the output, so that the time a page
// takes follows the pixels it makes, not the sizes its file declares.
#pragma once

#include <stdint.h>

// The largest image the library decodes, in each direction and in all: the
// side cairo can hold, and 2^27 pixels (a 1200 dpi scan of a letter page
// holds fewer).
constexpr int64_t kMaxImageSide = 32767;
constexpr int64_t kMaxImagePixels = int64_t{1} << 27;

class DrawBudget {
 public:
  // outputPixels: the pixels the drawing makes; pixelsPerUnit: output pixels
  // per unit of the engine's device space, in each direction. Painting a
  // vector output costs the operator alone, whatever it covers; a pattern
  // cell drawn on it costs more than on pixels.
  DrawBudget(double outputPixels, double pixelsPerUnit, bool vectorOutput);

  // Each answers false once the drawing has to stop: the limits refuse an
  // image of this declared size (PdfErrNoMemory), or the budget is spent
  // (PdfErrTooComplex).
  bool Image(int width, int height);
  // Areas are in the engine's device space. The engine is about to draw a
  // pattern cell once per repetition over a region of this area.
  bool Tiles(double repetitions, double area);
  bool Paint(double area);
  bool Operators(int count);
  bool Glyph();
  // Whether a glyph of a Type 3 font, which cairo draws as an image of side
  // by side output pixels, is within the largest image. Costs nothing and
  // ends nothing: a glyph beyond it is left out.
  static bool Type3GlyphFits(double side);
  bool Save();
  void Restore();

  // The first error met, or 0.
  int32_t Error() const { return error_; }

  // The engine's abort check between operators, over a DrawBudget.
  static bool AbortCheck(void* budget);

 private:
  bool Charge(double units);
  bool Fail(int32_t error);

  double left_;
  double pixelsPerArea_;
  double paintPixelCost_;
  double tileCost_;
  int depth_ = 0;
  int32_t error_ = 0;
};
