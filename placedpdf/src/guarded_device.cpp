#include "guarded_device.h"

#include <CairoFontEngine.h>
#include <GfxState.h>

#include <algorithm>
#include <cmath>

namespace {

double AreaOfUnit(const cairo_matrix_t& m) { return std::fabs(m.xx * m.yy - m.xy * m.yx); }

// Device pixels inside the clip's bounding box.
double ClipBoxArea(GfxState* state) {
  double xMin, yMin, xMax, yMax;
  state->getClipBBox(&xMin, &yMin, &xMax, &yMax);
  return std::max(0.0, xMax - xMin) * std::max(0.0, yMax - yMin);
}

// Device pixels inside both the current path's bounding box and the clip's.
double PathBoxArea(GfxState* state) {
  const GfxPath* path = state->getPath();
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool first = true;
  for (int i = 0; path && i < path->getNumSubpaths(); ++i) {
    const GfxSubpath* subpath = path->getSubpath(i);
    for (int j = 0; j < subpath->getNumPoints(); ++j) {
      double x, y;
      state->transform(subpath->getX(j), subpath->getY(j), &x, &y);
      xMin = first ? x : std::min(xMin, x);
      xMax = first ? x : std::max(xMax, x);
      yMin = first ? y : std::min(yMin, y);
      yMax = first ? y : std::max(yMax, y);
      first = false;
    }
  }
  double cxMin, cyMin, cxMax, cyMax;
  state->getClipBBox(&cxMin, &cyMin, &cxMax, &cyMax);
  const double width = std::min(xMax, cxMax) - std::max(xMin, cxMin);
  const double height = std::min(yMax, cyMax) - std::max(yMin, cyMin);
  return std::max(0.0, width) * std::max(0.0, height);
}

// The largest side, in device units, of the box of the current Type 3 font's
// glyphs as the state shows them.
double Type3GlyphSide(GfxState* state) {
  const GfxFont* font = state->getFont().get();
  const double* box = font->getFontBBox();
  const double* m = font->getFontMatrix();
  double t11, t12, t21, t22;
  state->getFontTransMat(&t11, &t12, &t21, &t22);
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  for (int corner = 0; corner < 4; ++corner) {
    const double gx = box[corner & 1 ? 2 : 0], gy = box[corner & 2 ? 3 : 1];
    const double tx = m[0] * gx + m[2] * gy + m[4], ty = m[1] * gx + m[3] * gy + m[5];
    const double x = t11 * tx + t21 * ty, y = t12 * tx + t22 * ty;
    xMin = corner ? std::min(xMin, x) : x;
    xMax = corner ? std::max(xMax, x) : x;
    yMin = corner ? std::min(yMin, y) : y;
    yMax = corner ? std::max(yMax, y) : y;
  }
  return std::max(xMax - xMin, yMax - yMin);
}

}  // namespace

void GuardedOutputDev::StartDocument(PDFDoc* document) {
  startDoc(document);
  fontEngine->setType3GlyphDraw({NewGlyphDevice, GlyphAbortCheck, this});
}

void GuardedOutputDev::Watch(DrawBudget* budget) {
  budget_ = budget;
  cairo_matrix_t pageToOutput;
  if (budget && cairo) {
    cairo_get_matrix(cairo, &pageToOutput);
    pageUnitArea_ = AreaOfUnit(pageToOutput);
  }
}

// cr maps the glyph's space to the output, in the units the page's own
// context maps to.
CairoOutputDev* GuardedOutputDev::NewGlyphDevice(void* page, cairo_t* cr) {
  const auto* parent = static_cast<GuardedOutputDev*>(page);
  auto* glyph = new GuardedOutputDev;
  glyph->budget_ = parent->budget_;
  if (!glyph->budget_) {
    glyph->glyphBudget_ = std::make_unique<DrawBudget>(0, 1, parent->printing);
    glyph->budget_ = glyph->glyphBudget_.get();
  }
  cairo_matrix_t glyphToOutput;
  cairo_get_matrix(cr, &glyphToOutput);
  glyph->pageUnitArea_ = parent->pageUnitArea_;
  glyph->areaScale_ =
      parent->pageUnitArea_ > 0 ? AreaOfUnit(glyphToOutput) / parent->pageUnitArea_ : 1;
  return glyph;
}

bool GuardedOutputDev::GlyphAbortCheck(void* device) {
  auto* glyph = static_cast<GuardedOutputDev*>(static_cast<CairoOutputDev*>(device));
  return DrawBudget::AbortCheck(glyph->budget_);
}

double GuardedOutputDev::ClipArea(GfxState* state) const { return areaScale_ * ClipBoxArea(state); }

double GuardedOutputDev::PathArea(GfxState* state) const { return areaScale_ * PathBoxArea(state); }

bool GuardedOutputDev::Paints(GfxState* state) {
  return !budget_ || budget_->Paint(PathArea(state));
}

bool GuardedOutputDev::Shades(GfxState* state, double pieces) {
  return !budget_ ||
         (budget_->Operators(int(std::min(pieces, 1e9))) && budget_->Paint(ClipArea(state)));
}

bool GuardedOutputDev::Images(int width, int height, int maskWidth, int maskHeight) {
  return !budget_ || (budget_->Image(width, height) &&
                      (maskWidth == 0 || budget_->Image(maskWidth, maskHeight)));
}

void GuardedOutputDev::saveState(GfxState* state) {
  if (budget_) budget_->Save();
  CairoOutputDev::saveState(state);
}

void GuardedOutputDev::restoreState(GfxState* state) {
  if (budget_) budget_->Restore();
  CairoOutputDev::restoreState(state);
}

void GuardedOutputDev::stroke(GfxState* state) {
  if (Paints(state)) CairoOutputDev::stroke(state);
}

void GuardedOutputDev::fill(GfxState* state) {
  if (Paints(state)) CairoOutputDev::fill(state);
}

void GuardedOutputDev::eoFill(GfxState* state) {
  if (Paints(state)) CairoOutputDev::eoFill(state);
}

// The cairo device repeats a cell it has drawn once, at the cost of the
// region it fills; when it declines, the engine draws the cell once per
// repetition, which is what the budget bounds. Answering true without
// drawing keeps the engine from starting.
bool GuardedOutputDev::tilingPatternFill(GfxState* state, Gfx* gfx, Catalog* catalog,
                                         GfxTilingPattern* pattern, const double* matrix, int x0,
                                         int y0, int x1, int y1, double xStep, double yStep) {
  if (budget_ && !budget_->Paint(ClipArea(state))) return true;
  if (CairoOutputDev::tilingPatternFill(state, gfx, catalog, pattern, matrix, x0, y0, x1, y1, xStep,
                                        yStep)) {
    return true;
  }
  const double repetitions = (double(x1) - x0) * (double(y1) - y0);
  return budget_ && !budget_->Tiles(repetitions, ClipArea(state));
}

bool GuardedOutputDev::functionShadedFill(GfxState* state, GfxFunctionShading* shading) {
  return !Shades(state, 1) || CairoOutputDev::functionShadedFill(state, shading);
}

bool GuardedOutputDev::axialShadedFill(GfxState* state, GfxAxialShading* shading, double tMin,
                                       double tMax) {
  return !Shades(state, 1) || CairoOutputDev::axialShadedFill(state, shading, tMin, tMax);
}

bool GuardedOutputDev::radialShadedFill(GfxState* state, GfxRadialShading* shading, double sMin,
                                        double sMax) {
  return !Shades(state, 1) || CairoOutputDev::radialShadedFill(state, shading, sMin, sMax);
}

bool GuardedOutputDev::gouraudTriangleShadedFill(GfxState* state,
                                                 GfxGouraudTriangleShading* shading) {
  return !Shades(state, shading->getNTriangles()) ||
         CairoOutputDev::gouraudTriangleShadedFill(state, shading);
}

bool GuardedOutputDev::patchMeshShadedFill(GfxState* state, GfxPatchMeshShading* shading) {
  return !Shades(state, shading->getNPatches()) ||
         CairoOutputDev::patchMeshShadedFill(state, shading);
}

// cairo draws a glyph of a Type 3 font as an image of its size on the
// output: a glyph whose box is larger than the largest image the library
// draws is left out. A font without its matrix, whose glyphs come a thousand
// times their size, would else exhaust the memory.
bool GuardedOutputDev::Type3GlyphFits(GfxState* state) const {
  const GfxFont* font = state->getFont().get();
  if (!font || font->getType() != fontType3) return true;
  return DrawBudget::Type3GlyphFits(Type3GlyphSide(state) * std::sqrt(pageUnitArea_ * areaScale_));
}

void GuardedOutputDev::drawChar(GfxState* state, double x, double y, double dx, double dy,
                                double originX, double originY, CharCode code, int nBytes,
                                const Unicode* u, int uLen) {
  if ((budget_ && !budget_->Glyph()) || !Type3GlyphFits(state)) return;
  CairoOutputDev::drawChar(state, x, y, dx, dy, originX, originY, code, nBytes, u, uLen);
}

void GuardedOutputDev::drawImageMask(GfxState* state, Object* ref, Stream* str, int width,
                                     int height, bool invert, bool interpolate, bool inlineImg) {
  if (!Images(width, height)) return;
  CairoOutputDev::drawImageMask(state, ref, str, width, height, invert, interpolate, inlineImg);
}

void GuardedOutputDev::setSoftMaskFromImageMask(GfxState* state, Object* ref, Stream* str,
                                                int width, int height, bool invert, bool inlineImg,
                                                double* baseMatrix) {
  if (!Images(width, height)) {
    ++refusedSoftMasks_;
    return;
  }
  CairoOutputDev::setSoftMaskFromImageMask(state, ref, str, width, height, invert, inlineImg,
                                           baseMatrix);
}

void GuardedOutputDev::unsetSoftMaskFromImageMask(GfxState* state, double* baseMatrix) {
  if (refusedSoftMasks_ > 0) {
    --refusedSoftMasks_;
    return;
  }
  CairoOutputDev::unsetSoftMaskFromImageMask(state, baseMatrix);
}

void GuardedOutputDev::drawImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                                 GfxImageColorMap* colorMap, bool interpolate,
                                 const int* maskColors, bool inlineImg) {
  if (!Images(width, height)) return;
  CairoOutputDev::drawImage(state, ref, str, width, height, colorMap, interpolate, maskColors,
                            inlineImg);
}

void GuardedOutputDev::drawMaskedImage(GfxState* state, Object* ref, Stream* str, int width,
                                       int height, GfxImageColorMap* colorMap, bool interpolate,
                                       Stream* maskStr, int maskWidth, int maskHeight,
                                       bool maskInvert, bool maskInterpolate) {
  if (!Images(width, height, maskWidth, maskHeight)) return;
  CairoOutputDev::drawMaskedImage(state, ref, str, width, height, colorMap, interpolate, maskStr,
                                  maskWidth, maskHeight, maskInvert, maskInterpolate);
}

void GuardedOutputDev::drawSoftMaskedImage(GfxState* state, Object* ref, Stream* str, int width,
                                           int height, GfxImageColorMap* colorMap, bool interpolate,
                                           Stream* maskStr, int maskWidth, int maskHeight,
                                           GfxImageColorMap* maskColorMap, bool maskInterpolate) {
  if (!Images(width, height, maskWidth, maskHeight)) return;
  CairoOutputDev::drawSoftMaskedImage(state, ref, str, width, height, colorMap, interpolate,
                                      maskStr, maskWidth, maskHeight, maskColorMap,
                                      maskInterpolate);
}
