// SPDX-License-Identifier: GPL-2.0-or-later
// Modal dialogs: made from a template found in the resource search, attached
// when WM_INITDIALOG comes, run by the library's own loop so that every
// window object on the way sees each message first.
#include "afx_internal.h"

// DoModal creates a modeless dialog, and DialogProc attaches the object while that call is still
// running, then lets OnInitDialog fill the controls. The map leads IDOK and IDCANCEL to OnOK and
// OnCancel, which finish through EndDialog; DoModal then destroys the window and returns
// m_modalResult.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  CDialog* dialog = (CDialog*)lParam;
  if (!dialog || !dialog->SubclassWindow(window)) return FALSE;
  return dialog->OnInitDialog();
}

INT_PTR CDialog::DoModal() {
  LPCSTR name = MAKEINTRESOURCEA(m_nIDTemplate);
  HINSTANCE module = AfxFindResourceHandle(name, RT_DIALOG);
  if (!module) return -1;
  HWND parent = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
  // A parent that was already disabled is left so at the end, since whoever disabled it still
  // counts on that.
  bool enableParent = parent && ::IsWindowEnabled(parent);
  if (enableParent) ::EnableWindow(parent, FALSE);
  // Both are set before the window is made because OnInitDialog runs inside CreateDialogParamA and
  // may already call EndDialog; the loop is then skipped.
  m_modalResult = -1;
  m_continueModal = true;
  HWND window = ::CreateDialogParamA(module, name, parent, DialogProc, (LPARAM)this);
  if (window && m_continueModal) {
    ::ShowWindow(window, SW_SHOW);
    RunModalLoop();
  }
  m_continueModal = false;
  // The parent is enabled before the dialog is destroyed, else Windows could not activate it and
  // might bring another program's window to the front.
  if (enableParent) ::EnableWindow(parent, TRUE);
  if (::IsWindow(window)) ::DestroyWindow(window);
  return m_modalResult;
}

BOOL CDialog::OnInitDialog() {
  ExecuteDlgInit();
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A failed exchange leaves the dialog open.
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) {
  EndModalLoop(result);
  if (m_hWnd) ::EndDialog(m_hWnd, result);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  DoDataExchange(&exchange);
  return !exchange.Failed();
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  const UINT kLastKeyMessage = 0x0109;
  bool key = msg->message >= WM_KEYDOWN && msg->message <= kLastKeyMessage;
  // IsDialogMessage turns Tab, Enter and Escape into focus moves and commands and dispatches what
  // it takes, so TRUE must keep the loop from dispatching it again.
  return key && ::IsDialogMessageA(m_hWnd, msg);
}
