// SPDX-License-Identifier: GPL-2.0-or-later
// Window objects: the window calls, message maps and the modal loop.
#include "afx_internal.h"

// Forwards calls to the window handle and finds the handler for each message an object receives.
// WindowProc asks OnWndMsg first and falls back to DefWindowProc when nothing claims the message.
// Commands go through OnCommand; other messages are offered to the child they concern, then looked
// up in the message maps from the object's own class up through its bases. RunModalLoop pumps the
// thread's messages until EndModalLoop clears the flag they share.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

const AFX_MSGMAP* BaseOf(const AFX_MSGMAP* map) {
  return map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr;
}

}  // namespace

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

// A child without an attached object comes back as a temporary wrapper, so null means there is no
// such child.
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

void CWnd::SetWindowText(LPCTSTR text) { ::SetWindowTextA(m_hWnd, text); }

void CWnd::GetWindowText(CString& text) const {
  // The length leaves out the terminating zero, hence the + 1 below. ReleaseBuffer cuts at that
  // zero, which also drops the rest of a longer earlier text.
  int length = ::GetWindowTextLengthA(m_hWnd);
  ::GetWindowTextA(m_hWnd, text.GetBuffer(length), length + 1);
  text.ReleaseBuffer();
}

void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }

BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }

BOOL CWnd::DestroyWindow() { return m_hWnd && ::DestroyWindow(m_hWnd); }

BOOL CWnd::PreTranslateMessage(MSG* /*msg*/) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    // An unclaimed command returns here without trying the other routes, so WindowProc hands it to
    // DefWindowProc.
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 0;
    return TRUE;
  }
  if (ReflectToChild(message, wParam, lParam, result)) return TRUE;
  // The first match wins, so an entry in a derived class hides one for the same message in its
  // base.
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = BaseOf(map))
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != AfxSig_end; entry++)
      if (entry->nMessage == message) {
        // A handler without a return value leaves the result at the 0 that WindowProc set.
        Dispatch(*entry, wParam, lParam, result);
        return TRUE;
      }
  return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
  UINT id = LOWORD(wParam), code = HIWORD(wParam);
  // Both the notification code and the id range must match: an entry for ids 100 to 110 with code
  // 0 takes id 105 only when the high word of wParam is 0.
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = BaseOf(map))
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != AfxSig_end; entry++)
      if (entry->nMessage == WM_COMMAND && entry->nCode == code && entry->nID <= id &&
          id <= entry->nLastID) {
        (this->*entry->pfn.vv)();
        return TRUE;
      }
  return FALSE;
}

void CWnd::Dispatch(const AFX_MSGMAP_ENTRY& entry, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (entry.nSig) {
    case AfxSig_vv:
      (this->*entry.pfn.vv)();
      break;
    case AfxSig_lwl:
      *result = (this->*entry.pfn.lwl)(wParam, lParam);
      break;
    // The scroll bar is null when lParam is 0, as for the window's own bars, or when the control
    // has no attached CScrollBar object.
    case AfxSig_vwwW:
      (this->*entry.pfn.vwwW)(LOWORD(wParam), HIWORD(wParam),
                              dynamic_cast<CScrollBar*>(FromHandlePermanent((HWND)lParam)));
      break;
    case AfxSig_end:
      break;
  }
}

// Gives an owner-drawn control's own object the first chance at a message sent to its parent.
// FALSE leaves the message to the parent's maps.
BOOL CWnd::ReflectToChild(UINT message, WPARAM /*wParam*/, LPARAM lParam, LRESULT* result) {
  if (!lParam) return FALSE;
  HWND child = nullptr;
  switch (message) {
    case WM_DRAWITEM:
      child = ((const DRAWITEMSTRUCT*)lParam)->hwndItem;
      break;
    case WM_DELETEITEM:
      child = ((const DELETEITEMSTRUCT*)lParam)->hwndItem;
      break;
    case WM_MEASUREITEM:
      // This structure carries no window handle, so the child is found by its control id.
      child = ::GetDlgItem(m_hWnd, (int)((const MEASUREITEMSTRUCT*)lParam)->CtlID);
      break;
    default:
      return FALSE;
  }
  // Only attached objects count: a temporary wrapper has no behaviour of its own to offer.
  CWnd* object = FromHandlePermanent(child);
  return object && object != this &&
         object->OnChildNotify(message, (WPARAM)object->GetDlgCtrlID(), lParam, result);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

// Passes on the message being handled with its original parameters, so the arguments here are not
// needed.
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }

// Goes from the message's window up to this one, so the innermost object can claim a key before
// its parents. A message without a window is never claimed.
bool CWnd::WalkPreTranslateTree(MSG* msg) {
  for (HWND window = msg->hwnd; window; window = ::GetParent(window)) {
    CWnd* object = FromHandlePermanent(window);
    if (object && object->PreTranslateMessage(msg)) return true;
    if (window == m_hWnd) break;
  }
  return false;
}

// A loop that ends on WM_QUIT posts it again with its exit code, so that the
// loop of the window's owner ends too; one that GetMessage fails just ends.
int CWnd::RunModalLoop() {
  MSG msg;
  // The flag must be true on entry, or the stored result is returned at once. The window test ends
  // the loop when the window is destroyed without EndModalLoop.
  while (m_continueModal && ::IsWindow(m_hWnd)) {
    // The null filter takes messages for all windows of this thread. A failure is -1, which a
    // plain truth test would take for a message.
    const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
    if (got == -1) break;
    if (!got) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (!WalkPreTranslateTree(&msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  }
  m_continueModal = false;
  return m_modalResult;
}

// Called from a handler, this lets the current message finish; the loop sees the flag at its next
// test.
void CWnd::EndModalLoop(int result) {
  m_modalResult = result;
  m_continueModal = false;
}
