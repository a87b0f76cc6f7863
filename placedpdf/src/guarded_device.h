// SPDX-License-Identifier: GPL-2.0-or-later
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
#include <vector>

#include "draw_budget.h"

// A box in the engine's device space: x0 <= x1, y0 <= y1.
struct Box {
  double x0, y0, x1, y1;
};

class GuardedOutputDev : public CairoOutputDev {
 public:
  ~GuardedOutputDev() override;

  // Starts the device on document, with its own font engine.
  void StartDocument(PDFDoc* document);

  // The budget the next drawing on the device's cairo context charges; null
  // between drawings, when nothing is refused. Each drawing counts the
  // groups it nests afresh.
  void Watch(DrawBudget* budget);

  void saveState(GfxState* state) override;
  void restoreState(GfxState* state) override;
  void clip(GfxState* state) override;
  void eoClip(GfxState* state) override;
  void clipToStrokePath(GfxState* state) override;
  void endTextObject(GfxState* state) override;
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
  void beginTransparencyGroup(GfxState* state, const double* bbox,
                              GfxColorSpace* blendingColorSpace, bool isolated, bool knockout,
                              bool forSoftMask) override;
  void endTransparencyGroup(GfxState* state) override;
  void paintTransparencyGroup(GfxState* state, const double* bbox) override;
  void setSoftMask(GfxState* state, const double* bbox, bool alpha, Function* transferFunc,
                   GfxColor* backdropColor) override;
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
  bool Paints(GfxState* state, double lineWidth = 0);
  bool Shades(GfxState* state, double pieces);
  bool Images(GfxState* state, int width, int height, int maskWidth = 0, int maskHeight = 0);
  // On a glyph's device, the box boxOf() answers has been inked.
  template <class BoxOf>
  bool Inks(const BoxOf& boxOf);
  bool Clips();

  DrawBudget* budget_ = nullptr;
  // A glyph cairo has drawn outside any drawing (while it writes a print's
  // fonts) has a budget of its own.
  std::unique_ptr<DrawBudget> glyphBudget_;
  // The output area of a unit square of the watched page's space, and this
  // device's areas in the page's units: 1 on the page, the scale of the
  // glyph's space for a glyph.
  double pageUnitArea_ = 1;
  double areaScale_ = 1;
  // A glyph's device, which cairo records and then draws into a surface of
  // the box it inked, in output pixels: from the glyph's space to the
  // output, and the box so far.
  bool glyph_ = false;
  cairo_matrix_t glyphToOutput_ = {};
  Box inked_ = {0, 0, 0, 0};
  bool inkedAny_ = false;
  double inkedPixels_ = 0;           // charged to the budget so far
  int refusedSoftMasks_ = 0;         // set from an image mask but not drawn, so not to unset
  int patternDepth_ = 0;             // pattern cells being drawn, one inside the other
  int clipPaths_ = 0;                // clipping paths in effect
  std::vector<int> savedClipPaths_;  // of the saved graphics states
  // Groups refused for their depth, and never given to cairo: begun and not
  // yet ended, ended and not yet painted or made a soft mask. They are the
  // innermost, so each end and each use is of the last one refused.
  int refusedGroupsOpen_ = 0;
  int refusedGroupsEnded_ = 0;
};
