// SPDX-License-Identifier: GPL-2.0-or-later
// Input as a user gives it: posted to the queue in the order a user's mouse
// and keyboard would produce it, for the program's own loop to process.
#include "window_internal.h"

namespace win32 {

namespace {

// A null or stale handle fails here too, so callers can dereference FindWindowObject(handle) after
// this returns true.
bool Reachable(HWND handle) {
  Window* window = FindWindowObject(handle);
  return window && IsShown(window) && IsEnabledToUser(window);
}

// x and y are client coordinates and go into the message unchanged; only the cursor position is
// converted to screen coordinates. The cursor moves at once, while the message waits in the queue.
void PostMouse(HWND handle, UINT message, int x, int y, WPARAM keys) {
  POINT point = {x, y};
  ClientToScreen(handle, &point);
  SetCursorPoint(point);
  PostMessageA(handle, message, keys, MAKELPARAM(x, y));
}

POINT Middle(HWND handle) {
  RECT client;
  GetClientRect(handle, &client);
  return {client.right / 2, client.bottom / 2};
}

// Aims at the part of the item that shows, not at the item's own middle: an item from x 0 to 400
// in a client 100 wide gives x 50. An item scrolled wholly out of view yields false and leaves
// point unset.
bool MiddleOfVisibleItem(HWND list, int index, POINT* point) {
  RECT item, client, visible;
  if (SendMessageA(list, LB_GETITEMRECT, (WPARAM)index, (LPARAM)&item) == LB_ERR) return false;
  if (index < 0 || index >= (int)SendMessageA(list, LB_GETCOUNT, 0, 0)) return false;
  GetClientRect(list, &client);
  if (!IntersectRect(&visible, &item, &client)) return false;
  *point = {(visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2};
  return true;
}

// Moves to (x, y) and presses and releases one button there.
bool PressAt(HWND handle, int x, int y, UINT down, UINT up, WPARAM button) {
  if (!Reachable(handle)) return false;
  PostMouse(handle, WM_MOUSEMOVE, x, y, 0);
  // The key state describes the moment after the event, so the press carries the button's flag and
  // the release carries 0.
  PostMouse(handle, down, x, y, button);
  PostMouse(handle, up, x, y, 0);
  return true;
}

void PostKey(HWND handle, UINT key) {
  PostMessageA(handle, WM_KEYDOWN, key, 1);
  // Bits 30 and 31 mark a key that was down and is now going up; the low word is a repeat count of
  // 1.
  PostMessageA(handle, WM_KEYUP, key, (LPARAM)0xC0000001u);
}

}  // namespace

}  // namespace win32

using namespace win32;

BOOL Win32MoveMouse(HWND window, int x, int y) {
  if (!Reachable(window)) return FALSE;
  PostMouse(window, WM_MOUSEMOVE, x, y, 0);
  return TRUE;
}

BOOL Win32ClickAt(HWND window, int x, int y) {
  return PressAt(window, x, y, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
}

BOOL Win32DoubleClickAt(HWND window, int x, int y) {
  if (!Win32ClickAt(window, x, y)) return FALSE;
  // Only classes with CS_DBLCLKS get WM_LBUTTONDBLCLK; others see a second plain press, as on the
  // platform.
  bool doubleClicks = FindWindowObject(window)->classStyle & CS_DBLCLKS;
  PostMouse(window, doubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, x, y, MK_LBUTTON);
  PostMouse(window, WM_LBUTTONUP, x, y, 0);
  return TRUE;
}

BOOL Win32RightClickAt(HWND window, int x, int y) {
  return PressAt(window, x, y, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);
}

BOOL Win32Click(HWND window) {
  POINT middle = Middle(window);
  return Win32ClickAt(window, middle.x, middle.y);
}

BOOL Win32RightClick(HWND window) {
  POINT middle = Middle(window);
  return Win32RightClickAt(window, middle.x, middle.y);
}

BOOL Win32PressKey(HWND window, UINT virtualKey) {
  if (!Reachable(window)) return FALSE;
  SetFocus(window);
  PostKey(window, virtualKey);
  return TRUE;
}

BOOL Win32TypeText(HWND window, const char* text) {
  if (!Reachable(window) || !text) return FALSE;
  SetFocus(window);
  // The BYTE cast stops sign extension: character 0xE9 arrives as 0xE9, not as a huge WPARAM.
  for (const char* c = text; *c; c++) PostMessageA(window, WM_CHAR, (BYTE)*c, 1);
  return TRUE;
}

BOOL Win32PressF1(HWND window) { return Win32PressKey(window, VK_F1); }

BOOL Win32ClickListItem(HWND list, int index) {
  POINT point;
  return Reachable(list) && MiddleOfVisibleItem(list, index, &point) &&
         Win32ClickAt(list, point.x, point.y);
}

BOOL Win32DoubleClickListItem(HWND list, int index) {
  POINT point;
  return Reachable(list) && MiddleOfVisibleItem(list, index, &point) &&
         Win32DoubleClickAt(list, point.x, point.y);
}

BOOL Win32ScrollColumns(HWND list, int columns) {
  if (!Reachable(list) || !FindWindowObject(list)->horizontalBar) return FALSE;
  WPARAM code = columns > 0 ? SB_LINERIGHT : SB_LINELEFT;
  // The sign picks the direction and the size the number of steps: -3 posts three SB_LINELEFT.
  // Zero posts only the closing SB_ENDSCROLL.
  for (int i = 0; i < (columns > 0 ? columns : -columns); i++)
    PostMessageA(list, WM_HSCROLL, code, 0);
  PostMessageA(list, WM_HSCROLL, SB_ENDSCROLL, 0);
  return TRUE;
}

BOOL Win32SelectComboItem(HWND combo, int index) {
  if (!Reachable(combo) || index < 0 || index >= (int)SendMessageA(combo, CB_GETCOUNT, 0, 0))
    return FALSE;
  SetFocus(combo);
  // Home gives a known start whatever is selected now, then each Down moves one item: index 2 is
  // Home, Down, Down. TRUE means the keys are queued, not that the selection has changed yet.
  PostKey(combo, VK_HOME);
  for (int i = 0; i < index; i++) PostKey(combo, VK_DOWN);
  return TRUE;
}
