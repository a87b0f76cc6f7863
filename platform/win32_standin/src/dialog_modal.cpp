// SPDX-License-Identifier: GPL-2.0-or-later
// Modal dialogs: the loop that runs one, ending it, and finding the dialog a
// user would be looking at.
#include "dialog_template.h"
#include "window_internal.h"

namespace win32 {

namespace {

bool IsRunning(HWND dialog) {
  Window* window = DialogOf(dialog);
  return window && !window->dialog->ended;
}

INT_PTR RunModal(HWND dialog) {
  HWND owner = GetWindow(dialog, GW_OWNER);
  bool disableOwner = owner && IsWindowEnabled(owner);
  if (disableOwner) EnableWindow(owner, FALSE);
  if (IsRunning(dialog)) ShowWindow(dialog, SW_SHOW);
  MSG msg;
  while (IsRunning(dialog)) {
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == -1) break;
    if (!got) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (!IsDialogMessageA(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  Window* window = DialogOf(dialog);
  INT_PTR result = window && window->dialog->ended ? window->dialog->result : -1;
  if (disableOwner) EnableWindow(owner, TRUE);
  DestroyWindow(dialog);
  return result;
}

}  // namespace

HWND ActiveDialog() {
  Window* newest = nullptr;
  for (Window* window : AllWindows())
    if (window->dialog && !window->dialog->ended && !IsChildStyle(window) && IsShown(window) &&
        IsEnabledToUser(window) && (!newest || window->serial > newest->serial))
      newest = window;
  return newest ? newest->handle : nullptr;
}

}  // namespace win32

using namespace win32;

// A loop that ends on WM_QUIT posts it again with its exit code, so that the
// owner's loop ends too. One that GetMessage fails, as when nobody is left to
// answer the dialog, just ends: the next dialog runs as any other.
INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc,
                               LPARAM param) {
  HWND dialog = CreateDialogParamA(instance, name, parent, proc, param);
  return dialog ? RunModal(dialog) : -1;
}

INT_PTR Win32DialogBoxIndirect(HINSTANCE instance, const void* bytes, DWORD size, HWND parent,
                               DLGPROC proc, LPARAM param) {
  HWND dialog = Win32CreateDialogIndirect(instance, bytes, size, parent, proc, param);
  return dialog ? RunModal(dialog) : -1;
}

BOOL WINAPI EndDialog(HWND dialog, INT_PTR result) {
  Window* window = DialogOf(dialog);
  if (!window) return FALSE;
  window->dialog->ended = true;
  window->dialog->result = result;
  ShowWindow(dialog, SW_HIDE);
  return TRUE;
}

UINT Win32GetDialogTemplateId(HWND dialog) {
  Window* window = DialogOf(dialog);
  return window ? window->dialog->templateId : 0;
}

HWND Win32FindDialog(UINT templateId) {
  Window* newest = nullptr;
  for (Window* window : AllWindows())
    if (window->dialog && window->dialog->templateId == templateId &&
        (!newest || window->serial > newest->serial))
      newest = window;
  return newest ? newest->handle : nullptr;
}
