// The engine's cairo output device with a DrawBudget watching it: an image
// whose declared size the budget refuses never reaches cairo, a pattern is
// not drawn cell by cell beyond what the output can show, and every
// operation is charged. Once the budget fails, the device draws nothing
// more and the engine's abort check ends the drawing.
#pragma once

#include <CairoOutputDev.h>

#include "draw_budget.h"

class GuardedOutputDev : public CairoOutputDev {
 public:
  // The budget the next drawing charges; null between drawings, when
  // nothing is refused.
  void Watch(DrawBudget* budget) { budget_ = budget; }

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
  bool Paints(GfxState* state);
  bool Shades(GfxState* state, double pieces);
  bool Images(int width, int height, int maskWidth = 0, int maskHeight = 0);

  DrawBudget* budget_ = nullptr;
  int refusedSoftMasks_ = 0;  // set from an image mask but not drawn, so not to unset
};
