// SPDX-License-Identifier: GPL-2.0-or-later
#include "guarded_device.h"

#include <CairoFontEngine.h>
#include <GfxState.h>

#include <algorithm>
#include <cmath>

namespace {

// The determinant is the area a unit square maps to, 6 for a scale of 2 by 3; a flipped axis makes
// it negative, hence fabs.
double AreaOfUnit(const cairo_matrix_t& m) { return std::fabs(m.xx * m.yy - m.xy * m.yx); }

Box PointBox(double x, double y) { return {x, y, x, y}; }

Box Union(const Box& a, const Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Device pixels inside the clip's bounding box.
double ClipBoxArea(GfxState* state) {
  double xMin, yMin, xMax, yMax;
  state->getClipBBox(&xMin, &yMin, &xMax, &yMax);
  // Each side is cut at 0 by itself, since two negative sides would multiply to a positive area.
  return std::max(0.0, xMax - xMin) * std::max(0.0, yMax - yMin);
}

// The current path's bounding box, from its points.
Box PathBox(GfxState* state) {
  const GfxPath* path = state->getPath();
  Box box = {0, 0, 0, 0};
  bool first = true;
  for (int i = 0; path && i < path->getNumSubpaths(); ++i) {
    const GfxSubpath* subpath = path->getSubpath(i);
    for (int j = 0; j < subpath->getNumPoints(); ++j) {
      double x, y;
      state->transform(subpath->getX(j), subpath->getY(j), &x, &y);
      box = first ? PointBox(x, y) : Union(box, PointBox(x, y));
      first = false;
    }
  }
  return box;
}

Box ClipBox(GfxState* state) {
  Box box;
  state->getClipBBox(&box.x0, &box.y0, &box.x1, &box.y1);
  return box;
}

// Device pixels inside both the path's bounding box and the clip's.
double PathBoxArea(const Box& path, const Box& clip) {
  const double width = std::min(path.x1, clip.x1) - std::max(path.x0, clip.x0);
  const double height = std::min(path.y1, clip.y1) - std::max(path.y0, clip.y0);
  return std::max(0.0, width) * std::max(0.0, height);
}

// Glyphs of Type 3 fonts being drawn on this thread, one inside the
// procedure of the other.
thread_local int glyphDepth = 0;

// Transparency groups open on this thread, one inside the other, on the
// page's device and on the devices of its glyphs alike.
thread_local int groupDepth = 0;

// A path of one rectangle whose sides run along the device's axes: cairo
// keeps such a clip as a box, not as a path inside the clip before.
bool IsBox(GfxState* state) {
  const GfxPath* path = state->getPath();
  if (!path || path->getNumSubpaths() != 1) return false;
  const GfxSubpath* subpath = path->getSubpath(0);
  const int points = subpath->getNumPoints();
  if (points != 4 && points != 5) return false;
  double x[5], y[5];
  for (int i = 0; i < points; ++i)
    state->transform(subpath->getX(i), subpath->getY(i), &x[i], &y[i]);
  if (points == 5 && (x[4] != x[0] || y[4] != y[0])) return false;
  // The sides run across and down in turn, the last back to the first point.
  const bool firstAcross = y[0] == y[1];
  for (int i = 0; i < 4; ++i) {
    const int next = (i + 1) % 4;
    const bool across = (i % 2 == 0) == firstAcross;
    if (across ? y[i] != y[next] : x[i] != x[next]) return false;
  }
  return true;
}

// The device box of the parallelogram of user space with a corner at (x, y)
// and sides (ux, uy) and (vx, vy).
Box ParallelogramBox(GfxState* state, double x, double y, double ux, double uy, double vx,
                     double vy) {
  Box box = {0, 0, 0, 0};
  for (int corner = 0; corner < 4; ++corner) {
    const double a = corner & 1, b = corner >> 1;
    double dx, dy;
    state->transform(x + a * ux + b * vx, y + a * uy + b * vy, &dx, &dy);
    box = corner ? Union(box, PointBox(dx, dy)) : PointBox(dx, dy);
  }
  return box;
}

// The unit square of the current user space, where images are drawn.
Box UnitSquareBox(GfxState* state) { return ParallelogramBox(state, 0, 0, 1, 0, 0, 1); }

// Twice the font's size square about a glyph's origin at (x, y) in user
// space, for what a glyph of an ordinary font inks.
Box EmSquareBox(GfxState* state, double x, double y) {
  const double* m = state->getTextMat();
  const double size = state->getFontSize();
  return ParallelogramBox(state, x - size * (m[0] + m[2]), y - size * (m[1] + m[3]),
                          2 * size * m[0], 2 * size * m[1], 2 * size * m[2], 2 * size * m[3]);
}

Box Grown(const Box& box, double margin) {
  return {box.x0 - margin, box.y0 - margin, box.x1 + margin, box.y1 + margin};
}

Box Transformed(const cairo_matrix_t& m, const Box& box) {
  Box result = {0, 0, 0, 0};
  for (int corner = 0; corner < 4; ++corner) {
    double x = corner & 1 ? box.x1 : box.x0, y = corner & 2 ? box.y1 : box.y0;
    cairo_matrix_transform_point(&m, &x, &y);
    result = corner ? Union(result, PointBox(x, y)) : PointBox(x, y);
  }
  return result;
}

}  // namespace

GuardedOutputDev::~GuardedOutputDev() {
  if (glyph_) --glyphDepth;
}

void GuardedOutputDev::StartDocument(PDFDoc* document) {
  // startDoc has to run first, as it provides the font engine that the glyph callbacks are set on.
  // They carry this device's address, so it must stay in place while that font engine can still
  // draw glyphs.
  startDoc(document);
  fontEngine->setType3GlyphDraw({NewGlyphDevice, GlyphAbortCheck, this});
}

void GuardedOutputDev::Watch(DrawBudget* budget) {
  budget_ = budget;
  // A drawing that memory ended left its groups open.
  groupDepth = 0;
  refusedGroupsOpen_ = 0;
  refusedGroupsEnded_ = 0;
  clipPaths_ = 0;
  savedClipPaths_.clear();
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
  glyph->glyph_ = true;
  if (++glyphDepth > kMaxGlyphNesting) glyph->budget_->TooDeep();
  cairo_get_matrix(cr, &glyph->glyphToOutput_);
  glyph->pageUnitArea_ = parent->pageUnitArea_;
  glyph->areaScale_ =
      parent->pageUnitArea_ > 0 ? AreaOfUnit(glyph->glyphToOutput_) / parent->pageUnitArea_ : 1;
  return glyph;
}

bool GuardedOutputDev::GlyphAbortCheck(void* device) {
  // The pointer is taken back to CairoOutputDev first, the type NewGlyphDevice handed out, and
  // only then to the derived class. The budget is set for every device made there, so it needs no
  // null check.
  auto* glyph = static_cast<GuardedOutputDev*>(static_cast<CairoOutputDev*>(device));
  return DrawBudget::AbortCheck(glyph->budget_);
}

double GuardedOutputDev::ClipArea(GfxState* state) const { return areaScale_ * ClipBoxArea(state); }

// A glyph's surface holds all the glyph inks, wherever the page's clip
// lets it show, so what a glyph may ink is bounded as an image is. The box
// of a path stands for what filling or stroking it inks. Only a glyph's
// device works the box out.
template <class BoxOf>
bool GuardedOutputDev::Inks(const BoxOf& boxOf) {
  if (!glyph_) return true;
  const Box output = Transformed(glyphToOutput_, boxOf());
  inked_ = inkedAny_ ? Union(inked_, output) : output;
  inkedAny_ = true;
  const double width = std::ceil(inked_.x1) - std::floor(inked_.x0);
  const double height = std::ceil(inked_.y1) - std::floor(inked_.y0);
  const double added = width * height - inkedPixels_;
  inkedPixels_ = width * height;
  return budget_->GlyphSurface(width, height, added);
}

bool GuardedOutputDev::Paints(GfxState* state, double lineWidth) {
  if (!budget_) return true;
  const Box path = PathBox(state);
  return Inks([&] { return Grown(path, lineWidth); }) &&
         budget_->Paint(areaScale_ * PathBoxArea(path, ClipBox(state)));
}

bool GuardedOutputDev::Shades(GfxState* state, double pieces) {
  return !budget_ ||
         (Inks([&] { return ClipBox(state); }) && budget_->Operators(int(std::min(pieces, 1e9))) &&
          budget_->Paint(ClipArea(state)));
}

bool GuardedOutputDev::Images(GfxState* state, int width, int height, int maskWidth,
                              int maskHeight) {
  return !budget_ || (Inks([&] { return UnitSquareBox(state); }) && budget_->Image(width, height) &&
                      (maskWidth == 0 || budget_->Image(maskWidth, maskHeight)));
}

void GuardedOutputDev::saveState(GfxState* state) {
  if (budget_) budget_->Save();
  savedClipPaths_.push_back(clipPaths_);
  CairoOutputDev::saveState(state);
}

void GuardedOutputDev::restoreState(GfxState* state) {
  if (budget_) budget_->Restore();
  if (!savedClipPaths_.empty()) {
    clipPaths_ = savedClipPaths_.back();
    savedClipPaths_.pop_back();
  }
  CairoOutputDev::restoreState(state);
}

bool GuardedOutputDev::Clips() {
  if (clipPaths_ >= kMaxClipNesting) {
    if (budget_) budget_->TooDeep();
    return false;
  }
  ++clipPaths_;
  return true;
}

void GuardedOutputDev::clip(GfxState* state) {
  if (IsBox(state) || Clips()) CairoOutputDev::clip(state);
}

void GuardedOutputDev::eoClip(GfxState* state) {
  if (IsBox(state) || Clips()) CairoOutputDev::eoClip(state);
}

void GuardedOutputDev::clipToStrokePath(GfxState* state) {
  if (Clips()) CairoOutputDev::clipToStrokePath(state);
}

// Text drawn in a clipping mode ends as one clipping path.
void GuardedOutputDev::endTextObject(GfxState* state) {
  if (textClipPath && !Clips()) {
    cairo_path_destroy(textClipPath);
    textClipPath = nullptr;
  }
  CairoOutputDev::endTextObject(state);
}

// Half the line's width on each side, as far again as a miter may reach.
void GuardedOutputDev::stroke(GfxState* state) {
  const double reach = state->getTransformedLineWidth() * std::max(1.0, state->getMiterLimit());
  if (Paints(state, reach)) CairoOutputDev::stroke(state);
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
  if (budget_ && !(Inks([&] { return ClipBox(state); }) && budget_->Paint(ClipArea(state))))
    return true;
  if (budget_ && patternDepth_ >= kMaxPatternNesting) {
    budget_->TooDeep();
    return true;
  }
  ++patternDepth_;
  const bool drawn = CairoOutputDev::tilingPatternFill(state, gfx, catalog, pattern, matrix, x0, y0,
                                                       x1, y1, xStep, yStep);
  --patternDepth_;
  if (drawn) return true;
  const double repetitions = (double(x1) - x0) * (double(y1) - y0);
  return budget_ && !budget_->Tiles(repetitions, ClipArea(state));
}

bool GuardedOutputDev::functionShadedFill(GfxState* state, GfxFunctionShading* shading) {
  // A refused shading is reported as done, as with patterns, so that the engine does not go on to
  // paint it by other means. A smooth shading like this counts as one piece.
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
  // A mesh is charged for its triangles as well as for the clip's area, so a great many tiny ones
  // still cost something.
  return !Shades(state, shading->getNTriangles()) ||
         CairoOutputDev::gouraudTriangleShadedFill(state, shading);
}

bool GuardedOutputDev::patchMeshShadedFill(GfxState* state, GfxPatchMeshShading* shading) {
  // Patches are counted like the triangles of the mesh above.
  return !Shades(state, shading->getNPatches()) ||
         CairoOutputDev::patchMeshShadedFill(state, shading);
}

void GuardedOutputDev::drawChar(GfxState* state, double x, double y, double dx, double dy,
                                double originX, double originY, CharCode code, int nBytes,
                                const Unicode* u, int uLen) {
  if (budget_ && !(Inks([&] { return EmSquareBox(state, x, y); }) && budget_->Glyph())) return;
  CairoOutputDev::drawChar(state, x, y, dx, dy, originX, originY, code, nBytes, u, uLen);
}

void GuardedOutputDev::drawImageMask(GfxState* state, Object* ref, Stream* str, int width,
                                     int height, bool invert, bool interpolate, bool inlineImg) {
  if (!Images(state, width, height)) return;
  CairoOutputDev::drawImageMask(state, ref, str, width, height, invert, interpolate, inlineImg);
}

void GuardedOutputDev::setSoftMaskFromImageMask(GfxState* state, Object* ref, Stream* str,
                                                int width, int height, bool invert, bool inlineImg,
                                                double* baseMatrix) {
  if (!Images(state, width, height)) {
    ++refusedSoftMasks_;
    return;
  }
  CairoOutputDev::setSoftMaskFromImageMask(state, ref, str, width, height, invert, inlineImg,
                                           baseMatrix);
}

void GuardedOutputDev::unsetSoftMaskFromImageMask(GfxState* state, double* baseMatrix) {
  // Masks nest and a failed budget stays failed, so refused masks are the innermost and their
  // unsets come first. After one accepted and one refused mask, the first unset is swallowed and
  // the second reaches the base class.
  if (refusedSoftMasks_ > 0) {
    --refusedSoftMasks_;
    return;
  }
  CairoOutputDev::unsetSoftMaskFromImageMask(state, baseMatrix);
}

void GuardedOutputDev::drawImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                                 GfxImageColorMap* colorMap, bool interpolate,
                                 const int* maskColors, bool inlineImg) {
  if (!Images(state, width, height)) return;
  CairoOutputDev::drawImage(state, ref, str, width, height, colorMap, interpolate, maskColors,
                            inlineImg);
}

void GuardedOutputDev::drawMaskedImage(GfxState* state, Object* ref, Stream* str, int width,
                                       int height, GfxImageColorMap* colorMap, bool interpolate,
                                       Stream* maskStr, int maskWidth, int maskHeight,
                                       bool maskInvert, bool maskInterpolate) {
  if (!Images(state, width, height, maskWidth, maskHeight)) return;
  CairoOutputDev::drawMaskedImage(state, ref, str, width, height, colorMap, interpolate, maskStr,
                                  maskWidth, maskHeight, maskInvert, maskInterpolate);
}

void GuardedOutputDev::drawSoftMaskedImage(GfxState* state, Object* ref, Stream* str, int width,
                                           int height, GfxImageColorMap* colorMap, bool interpolate,
                                           Stream* maskStr, int maskWidth, int maskHeight,
                                           GfxImageColorMap* maskColorMap, bool maskInterpolate) {
  if (!Images(state, width, height, maskWidth, maskHeight)) return;
  CairoOutputDev::drawSoftMaskedImage(state, ref, str, width, height, colorMap, interpolate,
                                      maskStr, maskWidth, maskHeight, maskColorMap,
                                      maskInterpolate);
}

void GuardedOutputDev::beginTransparencyGroup(GfxState* state, const double* bbox,
                                              GfxColorSpace* blendingColorSpace, bool isolated,
                                              bool knockout, bool forSoftMask) {
  if (refusedGroupsOpen_ > 0 || groupDepth >= kMaxGroupNesting) {
    if (budget_) budget_->TooDeep();
    ++refusedGroupsOpen_;
    return;
  }
  ++groupDepth;
  CairoOutputDev::beginTransparencyGroup(state, bbox, blendingColorSpace, isolated, knockout,
                                         forSoftMask);
}

void GuardedOutputDev::endTransparencyGroup(GfxState* state) {
  if (refusedGroupsOpen_ > 0) {
    --refusedGroupsOpen_;
    ++refusedGroupsEnded_;
    return;
  }
  --groupDepth;
  CairoOutputDev::endTransparencyGroup(state);
}

void GuardedOutputDev::paintTransparencyGroup(GfxState* state, const double* bbox) {
  if (refusedGroupsEnded_ > 0) {
    --refusedGroupsEnded_;
    return;
  }
  CairoOutputDev::paintTransparencyGroup(state, bbox);
}

void GuardedOutputDev::setSoftMask(GfxState* state, const double* bbox, bool alpha,
                                   Function* transferFunc, GfxColor* backdropColor) {
  if (refusedGroupsEnded_ > 0) {
    --refusedGroupsEnded_;
    return;
  }
  CairoOutputDev::setSoftMask(state, bbox, alpha, transferFunc, backdropColor);
}
