// SPDX-License-Identifier: GPL-2.0-or-later
// The dialog manager: the dialog class's procedure, which hands messages to
// the program's dialog procedure first, and the dialog keys.
#include "window_internal.h"

namespace win32 {

namespace {

// Messages whose answer is the dialog procedure's own result rather than
// DWL_MSGRESULT.
bool AnswersDirectly(UINT message) {
  const UINT kCompareItem = 0x0039, kVKeyToItem = 0x002E, kCharToItem = 0x002F,
             kQueryDragIcon = 0x0037, kFirstCtlColor = 0x0132, kLastCtlColor = 0x0138;
  // The colour range takes in both its ends, seven messages from 0x0132 to 0x0138.
  return message == WM_INITDIALOG || message == kCompareItem || message == kVKeyToItem ||
         message == kCharToItem || message == kQueryDragIcon ||
         (message >= kFirstCtlColor && message <= kLastCtlColor);
}

bool IsTabStop(const Window* window) {
  return (window->style & WS_TABSTOP) && (window->style & WS_VISIBLE) &&
         !(window->style & WS_DISABLED);
}

// An id set by DM_SETDEFID wins over the styles; without one, the first child styled
// BS_DEFPUSHBUTTON counts. The id is in the low word and DC_HASDEFID in the high word, so a plain
// 0 means that there is no default.
LRESULT DefaultId(Window* dialog) {
  if (dialog->dialog && dialog->dialog->defaultId)
    return MAKELONG(dialog->dialog->defaultId, DC_HASDEFID);
  for (HWND child : dialog->children) {
    Window* control = FindWindowObject(child);
    if (IsPushButton(control) && (control->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
      return MAKELONG(control->id, DC_HASDEFID);
  }
  return 0;
}

void ClickCommand(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  // A disabled control swallows the command, but a missing one does not: Escape still sends
  // IDCANCEL in a dialog that has no such button, with a null control handle.
  if (control && !IsWindowEnabled(control)) return;
  Send(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)control);
}

void PressDefault(HWND dialog) {
  Window* focus = FindWindowObject(GetFocus());
  // A push button that has the focus takes Enter itself, ahead of the default button, if it is a
  // direct child of the dialog.
  if (IsPushButton(focus) && GetParent(focus->handle) == dialog) {
    ClickCommand(dialog, focus->id);
    return;
  }
  // Asked by message rather than by calling DefaultId, so that the program's dialog procedure can
  // answer first. With no default, IDOK is pressed.
  LRESULT defaultId = Send(dialog, DM_GETDEFID, 0, 0);
  ClickCommand(dialog, HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK);
}

void MoveFocus(HWND dialog) {
  HWND next = GetNextDlgTabItem(dialog, GetFocus(), FALSE);
  if (!next) return;
  SetFocus(next);
  // Controls that report DLGC_HASSETSEL, such as edit fields, get their whole text selected when
  // Tab reaches them; 0 to -1 means everything.
  if (Send(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) Send(next, EM_SETSEL, 0, -1);
}

// True when the dialog keys handled the key.
bool HandleDialogKey(HWND dialog, const MSG* msg) {
  // The control the key is meant for is asked first: DLGC_WANTALLKEYS keeps every key from the
  // dialog, DLGC_WANTTAB only Tab. False makes IsDialogMessageA deliver the key as an ordinary
  // message.
  LRESULT code = Send(msg->hwnd, WM_GETDLGCODE, msg->wParam, (LPARAM)msg);
  if (code & DLGC_WANTALLKEYS) return false;
  switch (msg->wParam) {
    case VK_TAB:
      if (code & DLGC_WANTTAB) return false;
      MoveFocus(dialog);
      return true;
    case VK_RETURN:
      PressDefault(dialog);
      return true;
    case VK_ESCAPE:
      ClickCommand(dialog, IDCANCEL);
      return true;
  }
  return false;
}

// Climbs from the window through its parents, testing the window itself first, so the dialog
// counts as inside itself. The climb stops at a window without the child style, so a popup does
// not count as part of the dialog its parent field may name.
bool IsInDialog(HWND dialog, HWND handle) {
  for (Window* window = FindWindowObject(handle); window;
       window = IsChildStyle(window) ? FindWindowObject(window->parent) : nullptr)
    if (window->handle == dialog) return true;
  return false;
}

}  // namespace

bool IsPushButton(const Window* window) {
  if (!window || window->className != "Button") return false;
  // Check boxes and radio buttons are of class Button too; only the type bits of the style tell
  // them apart.
  DWORD type = window->style & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

}  // namespace win32

using namespace win32;

LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(dialog);
  if (!window) return 0;
  DLGPROC proc = (DLGPROC)(uintptr_t)GetWindowLongA(dialog, DWL_DLGPROC);
  if (proc) {
    // Cleared before each call, so that a procedure which returns TRUE without setting a result
    // answers 0 and not a value left from an earlier message.
    SetWindowLongA(dialog, DWL_MSGRESULT, 0);
    EnterDispatch();
    INT_PTR handled = proc(dialog, message, wParam, lParam);
    LeaveDispatch();
    // For WM_INITDIALOG even FALSE is a final answer and must reach the sender. For the other
    // direct messages 0 means not handled, and the defaults below get their turn.
    if (AnswersDirectly(message) && (handled || message == WM_INITDIALOG)) return handled;
    if (handled) return GetWindowLongA(dialog, DWL_MSGRESULT);
    // The procedure may have destroyed the dialog, so the pointer from before the call must not be
    // used again.
    window = FindWindowObject(dialog);
    if (!window) return 0;
  }
  switch (message) {
    case WM_CLOSE:
      // Closing only sends the Cancel command; ending the dialog is left to its procedure.
      ClickCommand(dialog, IDCANCEL);
      return 0;
    case DM_GETDEFID:
      return DefaultId(window);
    case DM_SETDEFID:
      if (window->dialog) window->dialog->defaultId = (int)wParam;
      return TRUE;
  }
  return DefWindowProcA(dialog, message, wParam, lParam);
}

// TRUE means the message has been dealt with here, dispatch included, so a caller must not
// dispatch it again.
BOOL WINAPI IsDialogMessageA(HWND dialog, LPMSG msg) {
  if (!msg || !IsWindow(dialog) || !IsInDialog(dialog, msg->hwnd)) return FALSE;
  if (msg->message == WM_KEYDOWN && HandleDialogKey(dialog, msg)) return TRUE;
  TranslateMessage(msg);
  DispatchMessageA(msg);
  return TRUE;
}

HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  Window* window = FindWindowObject(dialog);
  if (!window) return nullptr;
  std::vector<HWND> stops;
  for (HWND child : window->children)
    if (IsTabStop(FindWindowObject(child))) stops.push_back(child);
  if (stops.empty()) return nullptr;
  // An index equal to count marks a control that is not among the tab stops; the search then
  // starts at the first stop, or at the last when going back.
  size_t count = stops.size(), at = count;
  for (size_t i = 0; i < count; i++)
    if (stops[i] == control) at = i;
  if (at == count) return previous ? stops[count - 1] : stops[0];
  // Wraps at both ends. Adding count - 1 steps back without taking an unsigned index below zero:
  // with three stops, back from 0 gives 2 % 3 = 2, and forward from 2 gives 3 % 3 = 0.
  return stops[(previous ? at + count - 1 : at + 1) % count];
}

BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  return SetWindowTextA(GetDlgItem(dialog, id), text);
}

UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
  return (UINT)GetWindowTextA(GetDlgItem(dialog, id), buffer, size);
}
