// SPDX-License-Identifier: GPL-2.0-or-later
// Push buttons: a click is a press and a release inside the button.
#include "window_internal.h"

namespace win32 {

namespace {

struct ButtonData : ControlData {
  bool pressed = false;
};

// Gives null for an unknown window, for one without control data yet and for one whose data
// belongs to another control class.
ButtonData* DataOf(HWND button) {
  Window* window = FindWindowObject(button);
  return window ? dynamic_cast<ButtonData*>(window->control.get()) : nullptr;
}

bool InClient(HWND button, LPARAM point) {
  RECT client;
  GetClientRect(button, &client);
  int x = GET_X_LPARAM(point), y = GET_Y_LPARAM(point);
  // Right and bottom are exclusive: in a client 75 wide, x 74 is inside and x 75 is not.
  return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

LRESULT DialogCode(HWND button) {
  bool isDefault = (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  return DLGC_BUTTON | (isDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void Release(HWND button, ButtonData* data, LPARAM point) {
  if (!data->pressed) return;
  // Cleared before the parent is told, since its handler may run other code or destroy the button;
  // data is not touched after NotifyParent.
  data->pressed = false;
  if (InClient(button, point)) NotifyParent(button, BN_CLICKED);
}

void SetType(HWND button, DWORD type) {
  DWORD style = (DWORD)GetWindowLongA(button, GWL_STYLE);
  SetWindowLongA(button, GWL_STYLE, (LONG)((style & ~BS_TYPEMASK) | (type & BS_TYPEMASK)));
  InvalidateRect(button, nullptr, TRUE);
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    FindWindowObject(button)->control = std::make_unique<ButtonData>();
    return 0;
  }
  ButtonData* data = DataOf(button);
  if (!data) return DefWindowProcA(button, message, wParam, lParam);
  switch (message) {
    case WM_GETDLGCODE:
      return DialogCode(button);
    case WM_LBUTTONDOWN:
    // A button treats the second press of a double click as a normal press, so a double click can
    // report BN_CLICKED twice.
    case WM_LBUTTONDBLCLK:
      data->pressed = true;
      SetFocus(button);
      return 0;
    case WM_LBUTTONUP:
      Release(button, data, lParam);
      return 0;
    case WM_KILLFOCUS:
      // Losing the focus abandons the press, so a release that comes later does not count as a
      // click.
      data->pressed = false;
      return 0;
    case BM_CLICK:
      if (!IsWindowEnabled(button)) return 0;
      // Goes through the same press and release path as the mouse. Position 0 is the client's top
      // left corner, which InClient accepts in a button that is not empty.
      Send(button, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      Send(button, WM_LBUTTONUP, 0, 0);
      return 0;
    case BM_SETSTYLE:
      SetType(button, (DWORD)wParam);
      return 0;
  }
  return DefWindowProcA(button, message, wParam, lParam);
}

LRESULT CALLBACK StaticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETDLGCODE) return DLGC_STATIC;
  return DefWindowProcA(control, message, wParam, lParam);
}

}  // namespace win32
