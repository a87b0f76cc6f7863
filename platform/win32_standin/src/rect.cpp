// SPDX-License-Identifier: GPL-2.0-or-later
// Rectangle functions. A rectangle is empty when right <= left or
// bottom <= top; an intersection without overlap is all zero.
#include "windows.h"

BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (!rect) return FALSE;
  rect->left = left;
  rect->top = top;
  rect->right = right;
  rect->bottom = bottom;
  return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL WINAPI CopyRect(LPRECT dst, LPCRECT src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

BOOL WINAPI IsRectEmpty(LPCRECT rect) {
  return !rect || rect->right <= rect->left || rect->bottom <= rect->top;
}

// dst may be one of the sources, so the result is built aside first.
BOOL WINAPI IntersectRect(LPRECT dst, LPCRECT a, LPCRECT b) {
  if (!dst) return FALSE;
  if (!a || !b || IsRectEmpty(a) || IsRectEmpty(b)) return !SetRectEmpty(dst);
  RECT overlap;
  overlap.left = a->left > b->left ? a->left : b->left;
  overlap.top = a->top > b->top ? a->top : b->top;
  overlap.right = a->right < b->right ? a->right : b->right;
  overlap.bottom = a->bottom < b->bottom ? a->bottom : b->bottom;
  if (IsRectEmpty(&overlap)) return !SetRectEmpty(dst);
  *dst = overlap;
  return TRUE;
}
