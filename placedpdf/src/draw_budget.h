// SPDX-License-Identifier: GPL-2.0-or-later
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

// Pattern cells drawn inside pattern cells, and glyphs of Type 3 fonts drawn
// inside the procedures of glyphs, as deep as the device draws them: beyond,
// the drawing fails with PdfErrTooComplex. Cairo draws a level's cells or
// glyphs again for each level around it, so that the work doubles with
// every level.
constexpr int kMaxPatternNesting = 8;
constexpr int kMaxGlyphNesting = 8;
// Transparency groups and soft masks inside each other: cairo's PostScript
// output takes about 10 KB of stack for each level when it writes a page.
constexpr int kMaxGroupNesting = 24;
// Clipping paths in effect at once: cairo keeps each inside the one before
// and goes through them one inside the other, a few dozen bytes of stack
// each (100,000 ran a 1 MB stack out).
constexpr int kMaxClipNesting = 4096;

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
  // The glyph of a Type 3 font being drawn has inked a box of this size in
  // output pixels, which cairo makes a surface of and keeps with the glyph:
  // bounded as an image is, and costing as much, for the pixels added since
  // the glyph last grew.
  bool GlyphSurface(double width, double height, double addedPixels);
  bool Save();
  void Restore();
  // The device refuses to draw what nests beyond its bounds.
  bool TooDeep();
  // What the engine reads and builds while it draws: elements of the arrays
  // and dictionaries it parses, pieces of stitching functions, samples of
  // sampled functions, whose table is bounded as an image is.
  bool ParsedElements(double count);
  bool FunctionPieces(double count);
  bool FunctionSamples(double count);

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
