// SPDX-License-Identifier: GPL-2.0-or-later
// GDI as the page list draws an item: a solid pen selected and deleted
// again, a separator line whose end point stays unpainted, and PatBlt
// inverting a cell. Pixels are read back into rows of letters.
#include "owner_window.h"

namespace {

// Draws on an 8 by 8 bitmap in a memory DC and reports each result as the call's answer followed
// by all the pixels. GdiCases owns the DC and the bitmap and lends the DC to the pen cases and
// then to the PatBlt cases. The pen cases have to come first, since they check the pen a new DC
// starts with. Line and Invert clear the surface before drawing, so their pictures do not depend
// on the case before.
const int kSize = 8;
// Its inverse, 255 - 220 = 35 in each channel, differs from it and from black and white, so Letter
// can tell all four apart.
const COLORREF kGrey = RGB(220, 220, 220);

// A colour outside the expected ones becomes '*', so a wrong shade still shows in the picture. '?'
// marks a pixel GetPixel could not read.
char Letter(COLORREF colour) {
  switch (colour) {
    case RGB(255, 255, 255):
      return 'W';
    case RGB(0, 0, 0):
      return 'K';
    case RGB(220, 220, 220):
      return 'g';
    case RGB(35, 35, 35):
      return 'i';  // the grey inverted
    case CLR_INVALID:
      return '?';
    default:
      return '*';
  }
}

std::string Pixels(HDC dc) {
  std::string rows;
  for (int y = 0; y < kSize; ++y) {
    if (y) rows += '/';
    for (int x = 0; x < kSize; ++x) rows += Letter(GetPixel(dc, x, y));
  }
  return rows;
}

void Clear(HDC dc) { PatBlt(dc, 0, 0, kSize, kSize, WHITENESS); }

void Line(HDC dc, const char* name, int x0, int y0, int x1, int y1) {
  Clear(dc);
  POINT previous = {-1, -1};
  MoveToEx(dc, x0, y0, &previous);
  BOOL result = LineTo(dc, x1, y1);
  Report(Text("gdi line %s", name), BoolText(result) + " " + Pixels(dc));
}

void PenCases(HDC dc) {
  HPEN pen = CreatePen(PS_SOLID, 0, kGrey);
  Report("gdi CreatePen", pen ? "pen" : "null");
  HGDIOBJ previous = SelectObject(dc, pen);
  Report("gdi first pen of a DC is the black pen",
         previous == GetStockObject(BLACK_PEN) ? "yes" : "no");
  // LineTo leaves out its end point, so "down" paints rows 1 to 5 of column 2 while "up" paints
  // rows 6 to 2.
  Line(dc, "down", 2, 1, 2, 6);
  Line(dc, "up", 2, 6, 2, 1);
  Line(dc, "across", 1, 3, 6, 3);
  Line(dc, "of no length", 3, 3, 3, 3);
  Line(dc, "leaving the bitmap", 5, -3, 5, 20);
  POINT position = {-1, -1};
  // LineTo moves the current position to its end even outside the bitmap, so the position given
  // back is the last line's end, (5,20).
  MoveToEx(dc, 4, 4, &position);
  Report("gdi MoveToEx gives the previous position",
         Text("(%ld,%ld)", (long)position.x, (long)position.y));
  // The pen is still selected at this point. The two reports after it show whether the DC still
  // gives the same handle back and what a delete answers then.
  Report("gdi DeleteObject of the selected pen", BoolText(DeleteObject(pen)));
  HGDIOBJ selected = SelectObject(dc, previous);
  Report("gdi selecting the black pen again gives the pen back", selected == pen ? "yes" : "no");
  Report("gdi DeleteObject of the pen once deselected", BoolText(DeleteObject(pen)));
  HPEN none = CreatePen(PS_NULL, 0, kGrey);
  SelectObject(dc, none);
  Line(dc, "with PS_NULL", 2, 1, 2, 6);
  // The earlier pen goes back in before the null pen is deleted, so that pen is not in use when it
  // goes.
  SelectObject(dc, previous);
  DeleteObject(none);
  Report("gdi DeleteObject null", BoolText(DeleteObject(nullptr)));
  Report("gdi SelectObject null", SelectObject(dc, nullptr) ? "object" : "null");
}

// Draws a grey column at x = 1 on white, then inverts a rectangle over it, so both colours are
// tested at once. For "cell", rows 2 to 4 read "KiKKWWWW".
void Invert(HDC dc, const char* name, int x, int y, int width, int height) {
  Clear(dc);
  HPEN pen = CreatePen(PS_SOLID, 0, kGrey);
  HGDIOBJ previous = SelectObject(dc, pen);
  MoveToEx(dc, 1, 0, nullptr);
  LineTo(dc, 1, kSize);
  SelectObject(dc, previous);
  DeleteObject(pen);
  BOOL result = PatBlt(dc, x, y, width, height, DSTINVERT);
  Report(Text("gdi PatBlt DSTINVERT %s", name), BoolText(result) + " " + Pixels(dc));
}

void PatBltCases(HDC dc) {
  Invert(dc, "cell", 0, 2, 4, 3);
  Invert(dc, "negative width and height", 4, 5, -3, -2);
  Invert(dc, "zero width", 2, 2, 0, 3);
  // Only the corner from (5,5) to (7,7) lies on the bitmap, so nine pixels can change.
  Invert(dc, "beyond the bitmap", 5, 5, 10, 10);
  Invert(dc, "twice", 0, 0, kSize, kSize);
  // This is the second inversion of the surface the "twice" case left, so nothing may clear it in
  // between.
  PatBlt(dc, 0, 0, kSize, kSize, DSTINVERT);
  Report("gdi PatBlt DSTINVERT twice restores", Pixels(dc));
  Clear(dc);
  PatBlt(dc, 0, 0, kSize, 2, BLACKNESS);
  Report("gdi PatBlt BLACKNESS", Pixels(dc));
  // Columns run from 0 to 7, so x = 8 is the first outside; GetPixel answers CLR_INVALID, printed
  // as FFFFFFFF.
  Report("gdi GetPixel outside", Text("%08lX", (unsigned long)GetPixel(dc, kSize, 0)));
}

}  // namespace

void GdiCases() {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = NewSurfaceBitmap(dc, kSize, kSize);
  // A new memory DC holds a bitmap of one pixel, so ours must be selected before anything is
  // drawn. The old one is put back before ours is deleted.
  HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
  PenCases(dc);
  PatBltCases(dc);
  SelectObject(dc, previousBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
}
