// The engine's cairo output device with a DrawBudget watching it: an image
// whose declared size the budget refuses never reaches cairo, a pattern is
// not drawn cell by cell beyond what the output can show, and every
// operation is charged. Once the budget fails, the device draws nothing
// more and the engine's abort check ends the drawing. The glyphs of Type 3
// fonts, which cairo has drawn by the engine while it shows them, are drawn
// by devices of this kind watching the same budget.
#pragma once

#include <CairoOutputDev.h>

#include <memory>

#include "draw_budget.h"

class GuardedOutputDev : public CairoOutputDev {
 public:
  // Starts the device on document, with its own font engine.
  void StartDocument(PDFDoc* document);

  // The budget the next drawing on the device's cairo context charges; null
  // between drawings, when nothing is refused.
  void Watch(DrawBudget* budget);

  void saveState(GfxState* state) override;
  void restoreState(GfxState* state) override;
  void stroke(GfxState* state) override;
  void fill(GfxState* state) override;
  void eoFill(GfxState* state) override;
  bool tilingPatternFill(GfxState* state, Gfx* gfx, Catalog* catalog, GfxTilingPattern* pattern,
                         const double* matrix, int x0, int y0, int x1, int y1, double xStep,
                         double yStep) override;
  bool functionShadedFill(GfxState* state, GfxFunctionShading* shading) override;
  bool axialShadedFill(GfxState* state, GfxAxialShading* shading, double tMin,
                       double tMax) override;
  bool radialShadedFill(GfxState* state, GfxRadialShading* shading, double sMin,
                        double sMax) override;
  bool gouraudTriangleShadedFill(GfxState* state, GfxGouraudTriangleShading* shading) override;
  bool patchMeshShadedFill(GfxState* state, GfxPatchMeshShading* shading) override;
  void drawChar(GfxState* state, double x, double y, double dx, double dy, double originX,
                double originY, CharCode code, int nBytes, const Unicode* u, int uLen) override;
  void drawImageMask(GfxState* state, Object* ref, Stream* str, int width, int height, bool invert,
                     bool interpolate, bool inlineImg) override;
  void setSoftMaskFromImageMask(GfxState* state, Object* ref, Stream* str, int width, int height,
                                bool invert, bool inlineImg, double* baseMatrix) override;
  void unsetSoftMaskFromImageMask(GfxState* state, double* baseMatrix) override;
  void drawImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                 GfxImageColorMap* colorMap, bool interpolate, const int* maskColors,
                 bool inlineImg) override;
  void drawMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                       GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr, int maskWidth,
                       int maskHeight, bool maskInvert, bool maskInterpolate) override;
  void drawSoftMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                           GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr,
                           int maskWidth, int maskHeight, GfxImageColorMap* maskColorMap,
                           bool maskInterpolate) override;

 private:
  static CairoOutputDev* NewGlyphDevice(void* page, cairo_t* cr);
  static bool GlyphAbortCheck(void* device);

  double ClipArea(GfxState* state) const;
  double PathArea(GfxState* state) const;
  bool Paints(GfxState* state);
  bool Shades(GfxState* state, double pieces);
  bool Type3GlyphFits(GfxState* state) const;
  bool Images(int width, int height, int maskWidth = 0, int maskHeight = 0);

  DrawBudget* budget_ = nullptr;
  // A glyph cairo has drawn outside any drawing (while it writes a print's
  // fonts) has a budget of its own.
  std::unique_ptr<DrawBudget> glyphBudget_;
  // The output area of a unit square of the watched page's space, and this
  // device's areas in the page's units: 1 on the page, the scale of the
  // glyph's space for a glyph.
  double pageUnitArea_ = 1;
  double areaScale_ = 1;
  int refusedSoftMasks_ = 0;  // set from an image mask but not drawn, so not to unset
};
