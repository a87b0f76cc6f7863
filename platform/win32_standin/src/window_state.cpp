// SPDX-License-Identifier: GPL-2.0-or-later
// Visibility, enabled state and the keyboard focus.
#include "window_internal.h"

namespace win32 {

namespace {

// The handle can outlive its window; GetFocus resets it to null once the window is gone.
HWND g_focus = nullptr;

void InvalidateTree(Window* window) {
  InvalidateAll(window);
  for (HWND child : window->children) InvalidateTree(FindWindowObject(child));
}

// Climbs from the focus through its parents, so a focused grandchild counts too. GetParent answers
// the owner for a window without WS_CHILD, so the loop breaks there: hiding or disabling an owner
// leaves the focus in the windows it owns.
bool HoldsFocus(HWND handle) {
  for (HWND focus = g_focus; focus; focus = GetParent(focus)) {
    if (focus == handle) return true;
    if (!IsChildStyle(FindWindowObject(focus))) break;
  }
  return false;
}

}  // namespace

}  // namespace win32

using namespace win32;

BOOL WINAPI ShowWindow(HWND handle, int command) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  bool wasVisible = (window->style & WS_VISIBLE) != 0;
  bool show = command != SW_HIDE;
  if (show == wasVisible) return wasVisible;
  if (show) {
    window->style |= WS_VISIBLE;
    InvalidateTree(window);
  } else {
    // The focus goes first, so the WM_KILLFOCUS handler still finds the window visible.
    if (HoldsFocus(handle)) SetFocus(nullptr);
    window->style &= ~WS_VISIBLE;
  }
  Send(handle, WM_SHOWWINDOW, show, 0);
  return wasVisible;
}

BOOL WINAPI IsWindowVisible(HWND handle) {
  Window* window = FindWindowObject(handle);
  return window && IsShown(window);
}

BOOL WINAPI EnableWindow(HWND handle, BOOL enable) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  bool wasDisabled = (window->style & WS_DISABLED) != 0;
  // Disabling a disabled window compares true with true and returns before any message is sent.
  if (wasDisabled == !enable) return wasDisabled;
  if (enable) {
    window->style &= ~WS_DISABLED;
  } else {
    if (HoldsFocus(handle)) SetFocus(nullptr);
    window->style |= WS_DISABLED;
  }
  InvalidateAll(window);
  Send(handle, WM_ENABLE, enable != 0, 0);
  return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND handle) {
  Window* window = FindWindowObject(handle);
  return window && !(window->style & WS_DISABLED);
}

HWND WINAPI SetFocus(HWND handle) {
  if (handle && !IsWindow(handle)) return nullptr;
  HWND previous = g_focus;
  if (previous == handle) return previous;
  // Stored before the messages, so a WM_KILLFOCUS handler already sees the new focus. If that
  // handler moves the focus again, the check below drops the outdated WM_SETFOCUS.
  g_focus = handle;
  if (IsWindow(previous)) Send(previous, WM_KILLFOCUS, (WPARAM)handle, 0);
  if (handle && g_focus == handle) Send(handle, WM_SETFOCUS, (WPARAM)previous, 0);
  // A handler may have destroyed the previous window meanwhile.
  return IsWindow(previous) ? previous : nullptr;
}

HWND WINAPI GetFocus(void) {
  if (!IsWindow(g_focus)) g_focus = nullptr;
  return g_focus;
}

HWND WINAPI GetActiveWindow(void) { return TopLevelOf(GetFocus()); }
