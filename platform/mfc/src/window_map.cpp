// SPDX-License-Identifier: GPL-2.0-or-later
// Which object a window belongs to, subclassing, and the library's window
// procedure that routes messages to the objects.
#include <memory>
#include <unordered_map>

#include "afx_internal.h"

namespace {

// Maps window handles to objects through two tables: one points to attached objects it does not
// own, the other owns the wrappers FromHandle makes on demand. Subclassing enters the object in
// the first table and puts WindowProcOf in front of the window's procedure, which is kept for
// messages the object leaves alone. The end of the window or of the object undoes both steps.
std::unordered_map<HWND, CWnd*>& Permanent() {
  static std::unordered_map<HWND, CWnd*> objects;
  return objects;
}

std::unordered_map<HWND, std::unique_ptr<CWnd>>& Temporary() {
  static std::unordered_map<HWND, std::unique_ptr<CWnd>> objects;
  return objects;
}

// The message the library's window procedure is handling, for Default().
MSG g_current = {};

}  // namespace

CWnd* CWnd::FromHandlePermanent(HWND window) {
  auto it = Permanent().find(window);
  return it == Permanent().end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND window) {
  if (!window) return nullptr;
  if (CWnd* object = FromHandlePermanent(window)) return object;
  std::unique_ptr<CWnd>& temporary = Temporary()[window];
  if (!temporary) {
    temporary = std::make_unique<CWnd>();
    temporary->m_hWnd = window;
    temporary->m_temporary = true;
  }
  return temporary.get();
}

BOOL CWnd::Attach(HWND window) {
  // Keeps the pairing one to one: an object has at most one window, a window at most one attached
  // object.
  if (!window || m_hWnd || m_temporary || FromHandlePermanent(window)) return FALSE;
  m_hWnd = window;
  Permanent()[window] = this;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND window = m_hWnd;
  if (window && FromHandlePermanent(window) == this) Permanent().erase(window);
  m_hWnd = nullptr;
  return window;
}

BOOL CWnd::SubclassWindow(HWND window) {
  // Attaching comes before the swap, because WindowProcOf sends messages of an unknown window to
  // DefWindowProcA, past the window's own procedure.
  if (!::IsWindow(window) || !Attach(window)) return FALSE;
  m_pfnSuper =
      (WNDPROC)(uintptr_t)SetWindowLongA(window, GWL_WNDPROC, (LONG)(uintptr_t)WindowProcOf);
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  return parent && SubclassWindow(::GetDlgItem(parent->m_hWnd, (int)id));
}

HWND CWnd::UnsubclassWindow() {
  if (m_pfnSuper && ::IsWindow(m_hWnd))
    SetWindowLongA(m_hWnd, GWL_WNDPROC, (LONG)(uintptr_t)m_pfnSuper);
  m_pfnSuper = nullptr;
  return Detach();
}

void CWnd::WindowGone() {
  // The handle is cleared before PostNcDestroy, and nothing touches the object after it, so an
  // override may delete the object.
  UnsubclassWindow();
  PostNcDestroy();
}

LRESULT CALLBACK CWnd::WindowProcOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* object = FromHandlePermanent(window);
  if (!object) return ::DefWindowProcA(window, message, wParam, lParam);
  // Handlers can cause nested messages; restoring the outer one keeps Default() right once they
  // return.
  MSG saved = g_current;
  g_current = {window, message, wParam, lParam, 0, {0, 0}};
  LRESULT result = object->WindowProc(message, wParam, lParam);
  g_current = saved;
  // Looked up again, since a handler may have detached or deleted the object.
  if (message == WM_NCDESTROY)
    if (CWnd* still = FromHandlePermanent(window)) still->WindowGone();
  return result;
}

LRESULT CWnd::Default() {
  return DefWindowProc(g_current.message, g_current.wParam, g_current.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

CWnd::~CWnd() {
  // Temporary wrappers do not own their window; attached objects destroy theirs.
  if (m_temporary || !m_hWnd || FromHandlePermanent(m_hWnd) != this) return;
  // Unsubclassing first keeps the messages of the destruction away from this half-destroyed
  // object.
  HWND window = UnsubclassWindow();
  ::DestroyWindow(window);
}
