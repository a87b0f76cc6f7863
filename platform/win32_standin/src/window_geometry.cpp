// SPDX-License-Identifier: GPL-2.0-or-later
// Window and client rectangles, screen coordinates, scroll bars and the
// fixed system metrics of the headless screen.
#include "window_internal.h"

namespace win32 {

namespace {

// Derives all geometry from each window's stored outer rectangle, which is relative to the
// parent's client area for a child and to the screen otherwise. Style bits and scroll bar flags
// give the insets; subtracting them yields the client size, and adding them up the parent chain
// yields screen positions. Moves, resizes and scroll bar changes end in the same step, which fits
// the pixel surface to the client area, invalidates it and sends WM_SIZE.
const int kScreenWidth = 1024;
const int kScreenHeight = 768;
const int kCaption = 19;
const int kScrollBar = 17;
const int kBorder = 1;
const int kDialogFrame = 3;
const int kThickFrame = 4;
const int kEdge = 2;

// In screen coordinates; it also supplies the point stamped on every message that is queued or
// retrieved.
POINT g_cursor = {0, 0};

// The first match wins, so a sizable window with a caption gets 4. WS_CAPTION contains
// WS_DLGFRAME, so a plain captioned window gets 3, not the border's 1.
int FrameWidth(DWORD style, DWORD exStyle) {
  if (style & WS_THICKFRAME) return kThickFrame;
  if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) return kDialogFrame;
  if (style & WS_BORDER) return kBorder;
  return 0;
}

RECT Insets(DWORD style, DWORD exStyle, bool horizontalBar, bool verticalBar) {
  int frame = FrameWidth(style, exStyle) + ((exStyle & WS_EX_CLIENTEDGE) ? kEdge : 0);
  // WS_CAPTION is two bits, so both are tested; WS_BORDER alone must not add a caption.
  int caption = (style & WS_CAPTION) == WS_CAPTION ? kCaption : 0;
  // A captioned window with a client edge and a vertical bar has frame 3 + 2 = 5, giving left 5,
  // top 24, right 22 and bottom 5.
  return {frame, frame + caption, frame + (verticalBar ? kScrollBar : 0),
          frame + (horizontalBar ? kScrollBar : 0)};
}

void Resize(Window* window, int x, int y, int width, int height) {
  RECT old = window->rect;
  // Stored before the size check, because ClientAreaChanged computes the client size from this
  // rectangle. Negative sizes become zero.
  window->rect = {x, y, x + (width < 0 ? 0 : width), y + (height < 0 ? 0 : height)};
  bool sized = old.right - old.left != window->rect.right - window->rect.left ||
               old.bottom - old.top != window->rect.bottom - window->rect.top;
  // A pure move leaves the surface alone and sends no WM_SIZE.
  if (sized) ClientAreaChanged(window);
}

}  // namespace

RECT NonClientInsets(const Window* window) {
  return Insets(window->style, window->exStyle, window->horizontalBar, window->verticalBar);
}

// A 100 by 50 captioned window has a 94 by 25 client area: 100 - 3 - 3 and 50 - 22 - 3. A window
// smaller than its frame gets zero, not a negative size.
SIZE ClientSize(const Window* window) {
  RECT insets = NonClientInsets(window);
  LONG width = window->rect.right - window->rect.left - insets.left - insets.right;
  LONG height = window->rect.bottom - window->rect.top - insets.top - insets.bottom;
  return {width < 0 ? 0 : width, height < 0 ? 0 : height};
}

bool ResizeSurface(Window* window) {
  SIZE size = ClientSize(window);
  if (size.cx == window->surface.width && size.cy == window->surface.height) return false;
  // If the surface cannot be made, it falls back to an empty one. Its size then still differs from
  // the client area, so a later call tries again.
  if (!window->surface.Resize(size.cx, size.cy)) window->surface.Resize(0, 0);
  InvalidateAll(window);
  return true;
}

void ClientAreaChanged(Window* window) {
  if (ResizeSurface(window))
    Send(window->handle, WM_SIZE, 0, MAKELPARAM(window->surface.width, window->surface.height));
}

// Recurses through the parents of child windows. A frameless child at (10, 20) in a captioned
// dialog at (100, 50) starts at (103 + 10, 72 + 20) = (113, 92).
POINT ClientOrigin(const Window* window) {
  RECT insets = NonClientInsets(window);
  POINT origin = {window->rect.left + insets.left, window->rect.top + insets.top};
  if (IsChildStyle(window))
    if (Window* parent = FindWindowObject(window->parent)) {
      POINT parentOrigin = ClientOrigin(parent);
      origin.x += parentOrigin.x;
      origin.y += parentOrigin.y;
    }
  return origin;
}

void SetCursorPoint(POINT screenPoint) { g_cursor = screenPoint; }

}  // namespace win32

using namespace win32;

BOOL WINAPI GetClientRect(HWND handle, LPRECT rect) {
  Window* window = FindWindowObject(handle);
  if (!window || !rect) return FALSE;
  SIZE size = ClientSize(window);
  *rect = {0, 0, size.cx, size.cy};
  return TRUE;
}

BOOL WINAPI GetWindowRect(HWND handle, LPRECT rect) {
  Window* window = FindWindowObject(handle);
  if (!window || !rect) return FALSE;
  *rect = window->rect;
  // A child's rectangle is stored relative to its parent's client area, so the parent's client
  // origin is added, not the child's own.
  if (IsChildStyle(window))
    if (Window* parent = FindWindowObject(window->parent)) {
      POINT origin = ClientOrigin(parent);
      rect->left += origin.x;
      rect->right += origin.x;
      rect->top += origin.y;
      rect->bottom += origin.y;
    }
  return TRUE;
}

BOOL WINAPI ClientToScreen(HWND handle, LPPOINT point) {
  Window* window = FindWindowObject(handle);
  if (!window || !point) return FALSE;
  POINT origin = ClientOrigin(window);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND handle, LPPOINT point) {
  Window* window = FindWindowObject(handle);
  if (!window || !point) return FALSE;
  POINT origin = ClientOrigin(window);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

BOOL WINAPI MoveWindow(HWND handle, int x, int y, int width, int height, BOOL /*repaint*/) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  Resize(window, x, y, width, height);
  return TRUE;
}

// A suppressed move or size is replaced by the current value, so one Resize call serves every
// combination. The insertion position is ignored.
BOOL WINAPI SetWindowPos(HWND handle, HWND /*after*/, int x, int y, int width, int height,
                         UINT flags) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  const RECT& r = window->rect;
  if (flags & SWP_NOMOVE) {
    x = r.left;
    y = r.top;
  }
  if (flags & SWP_NOSIZE) {
    width = r.right - r.left;
    height = r.bottom - r.top;
  }
  Resize(window, x, y, width, height);
  return TRUE;
}

// The reverse of ClientSize: a 94 by 25 client area with WS_CAPTION grows to 100 by 50. Scroll
// bars are not counted.
BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL /*menu*/, DWORD exStyle) {
  if (!rect) return FALSE;
  RECT insets = Insets(style, exStyle, false, false);
  rect->left -= insets.left;
  rect->top -= insets.top;
  rect->right += insets.right;
  rect->bottom += insets.bottom;
  return TRUE;
}

BOOL WINAPI ShowScrollBar(HWND handle, int bar, BOOL show) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  bool& shown = bar == SB_HORZ ? window->horizontalBar : window->verticalBar;
  DWORD styleBit = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
  window->style = show ? window->style | styleBit : window->style & ~styleBit;
  // Insets reads the flag, not the style bit, so both are kept in step. Only a real change alters
  // the client area; showing a vertical bar takes 17 pixels from its width.
  if (shown != (show != 0)) {
    shown = show != 0;
    ClientAreaChanged(window);
  }
  return TRUE;
}

int WINAPI GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
      return kScreenWidth;
    case SM_CYSCREEN:
      return kScreenHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVSCROLL:
      return kScrollBar;
    case SM_CYCAPTION:
      return kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return kDialogFrame;
    case SM_CXEDGE:
    case SM_CYEDGE:
      return kEdge;
  }
  // An index not listed yields 0.
  return 0;
}

BOOL WINAPI GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  *point = g_cursor;
  return TRUE;
}
