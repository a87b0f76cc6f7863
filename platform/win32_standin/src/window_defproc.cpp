// SPDX-License-Identifier: GPL-2.0-or-later
// What a window does with a message its procedure leaves to the system: its
// text and font, painting, closing, and the help keys and context menus,
// which go up from a control to its dialog.
#include <string.h>

#include "window_internal.h"

namespace win32 {

namespace {

// Answers messages by changing the window object directly, or by turning one message into another:
// F1 becomes WM_HELP, a right click becomes WM_CONTEXTMENU and WM_CLOSE destroys the window. Help
// and context menu messages go on to the parent of a child or the owner of a top-level window,
// whose procedure may pass them up again.
HWND HelpTarget(const Window* window) {
  return IsChildStyle(window) ? window->parent : window->owner;
}

// The HELPINFO lives on this stack frame, so receivers may use the pointer only while the message
// is being handled.
LRESULT SendHelp(HWND handle) {
  HELPINFO info = {};
  info.cbSize = sizeof info;
  info.iContextType = HELPINFO_WINDOW;
  info.iCtrlId = GetDlgCtrlID(handle);
  info.hItemHandle = handle;
  info.dwContextId = GetWindowContextHelpId(handle);
  GetCursorPos(&info.MousePos);
  return Send(handle, WM_HELP, 0, (LPARAM)&info);
}

// The click arrives in client coordinates but WM_CONTEXTMENU carries screen ones: a click at (10,
// 20) with the client origin at (100, 50) is sent as (110, 70).
LRESULT ContextMenuFromClick(HWND handle, LPARAM clientPoint) {
  POINT point = {GET_X_LPARAM(clientPoint), GET_Y_LPARAM(clientPoint)};
  ClientToScreen(handle, &point);
  return Send(handle, WM_CONTEXTMENU, (WPARAM)handle, MAKELPARAM(point.x, point.y));
}

void SetTextFromCreate(Window* window, const CREATESTRUCTA* create) {
  // A name may be a resource ordinal instead of a pointer; reading that as text would touch an
  // invalid address.
  if (create && create->lpszName && !IS_INTRESOURCE(create->lpszName))
    window->text = create->lpszName;
}

LRESULT EraseBackground(Window* window, HDC dc) {
  // Returning 0 reports that nothing was erased, which BeginPaint passes on in fErase.
  if (!window->background) return 0;
  RECT all = {0, 0, window->surface.width, window->surface.height};
  FillRect(dc, &all, window->background);
  return 1;
}

// Nothing is drawn here, but BeginPaint clears the update area and has the background erased, so
// the window stops asking to be painted.
LRESULT Paint(HWND handle) {
  PAINTSTRUCT paint;
  BeginPaint(handle, &paint);
  EndPaint(handle, &paint);
  return 0;
}

}  // namespace

}  // namespace win32

using namespace win32;

LRESULT WINAPI DefWindowProcA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  switch (message) {
    case WM_NCCREATE:
      SetTextFromCreate(window, (const CREATESTRUCTA*)lParam);
      return TRUE;
    case WM_SETTEXT:
      window->text = lParam ? (const char*)lParam : "";
      InvalidateAll(window);
      return TRUE;
    case WM_GETTEXT:
      return CopyText(window->text, (char*)lParam, (int)wParam);
    case WM_GETTEXTLENGTH:
      return (LRESULT)window->text.size();
    case WM_SETFONT:
      window->font = (HFONT)wParam;
      return 0;
    case WM_GETFONT:
      return (LRESULT)(uintptr_t)window->font;
    case WM_ERASEBKGND:
      return EraseBackground(window, (HDC)wParam);
    case WM_PAINT:
      return Paint(handle);
    case WM_CLOSE:
      DestroyWindow(handle);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_F1) SendHelp(handle);
      return 0;
    case WM_RBUTTONUP:
      return ContextMenuFromClick(handle, lParam);
    case WM_HELP:
    case WM_CONTEXTMENU:
      // The parameters pass unchanged, so a dialog still sees which control was clicked.
      return Send(HelpTarget(window), message, wParam, lParam);
  }
  return 0;
}
