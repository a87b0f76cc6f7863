// SPDX-License-Identifier: GPL-2.0-or-later
// Rectangles as the EPS reader crops with them: the empty test, and the
// intersection of the image (0, 0, 99, 99) with frames the host may send.
#include <limits.h>

#include "conformance.h"

namespace {

// Runs the Win32 rectangle functions over a shared table and a few single rectangles, and reports
// the returned flag, with the coordinates where the call writes any. EmptyCases and IntersectCases
// both walk kRects, so a new row adds a line to each. Right and bottom edges are exclusive: a
// rectangle is empty when right <= left or bottom <= top.
struct NamedRect {
  const char* name;
  RECT rect;
};

// Row order matters, as IntersectCases picks the whole int range by index 11. "last column" starts
// at x 99, where the image ends, so the two share no pixel.
const NamedRect kRects[] = {
    {"zero", {0, 0, 0, 0}},
    {"one pixel", {0, 0, 1, 1}},
    {"one column wide", {5, 0, 5, 99}},
    {"one row high", {0, 5, 99, 5}},
    {"inverted", {10, 10, 5, 5}},
    {"inverted width only", {10, 0, 5, 99}},
    {"around the image", {-5, -5, 200, 200}},
    {"outside the image", {200, 200, 300, 300}},
    {"last column", {99, 0, 150, 99}},
    {"last row", {0, 99, 99, 150}},
    {"inside", {10, 20, 19, 29}},
    {"whole int range", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
    {"int range inverted", {INT_MAX, INT_MAX, INT_MIN, INT_MIN}},
    {"negative", {-30, -30, -10, -10}},
};

void EmptyCases() {
  for (const NamedRect& r : kRects)
    Report(Text("IsRectEmpty %s", r.name), BoolText(IsRectEmpty(&r.rect)));
}

void IntersectCases() {
  const RECT image = {0, 0, 99, 99};
  for (const NamedRect& r : kRects) {
    // Recognisable start values show whether an empty intersection overwrites the result.
    RECT out = {1, 2, 3, 4};
    BOOL result = IntersectRect(&out, &image, &r.rect);
    Report(Text("IntersectRect image with %s", r.name), BoolText(result) + " " + RectText(out));
  }
  // The width of this band overflows an int, so the edges must be compared, not subtracted. The
  // intersection is the band itself.
  const RECT wide = {INT_MIN, -5, INT_MAX, 5};
  RECT out;
  BOOL result = IntersectRect(&out, &wide, &kRects[11].rect);
  Report("IntersectRect whole int range with a band", BoolText(result) + " " + RectText(out));
  // The crop is intersected in place: the result may be one of the sources.
  RECT frame = {10, 20, 19, 29};
  // Both sources must be read before the result is written. The frame lies inside the image and
  // should come back unchanged.
  result = IntersectRect(&frame, &image, &frame);
  Report("IntersectRect into its own source", BoolText(result) + " " + RectText(frame));
}

void SetAndCopyCases() {
  RECT rect = {1, 2, 3, 4};
  BOOL result = SetRect(&rect, -1, INT_MIN, INT_MAX, 0);
  Report("SetRect", BoolText(result) + " " + RectText(rect));
  result = SetRectEmpty(&rect);
  Report("SetRectEmpty", BoolText(result) + " " + RectText(rect));
  const RECT source = {7, 8, 5, 6};
  result = CopyRect(&rect, &source);
  Report("CopyRect keeps an inverted rectangle", BoolText(result) + " " + RectText(rect));
  Report("IsRectEmpty null", BoolText(IsRectEmpty(nullptr)));
}

}  // namespace

void RectCases() {
  EmptyCases();
  IntersectCases();
  SetAndCopyCases();
}
