// SPDX-License-Identifier: GPL-2.0-or-later
#include "afx_internal.h"

// Moves values between a dialog's members and its controls, with m_bSaveAndValidate choosing the
// direction. The functions get their control from PrepareCtrl, whose failure flag is never
// cleared, so one missing control stops the rest of the exchange.
CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = m_failed ? nullptr : ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  if (!control) Fail();
  return control;
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // The exchange runs again with each UpdateData; a control attached by an earlier one stays as it
  // is.
  if (control.m_hWnd) return;
  HWND window = dx->PrepareCtrl(id);
  if (window && !control.SubclassWindow(window)) dx->Fail();
}

static void ExchangeIndex(CDataExchange* dx, int id, int& index, UINT get, UINT set) {
  HWND control = dx->PrepareCtrl(id);
  if (!control) return;
  // No selection is -1 in both directions: the get message returns it, and setting it clears the
  // selection.
  if (dx->m_bSaveAndValidate)
    index = (int)::SendMessageA(control, get, 0, 0);
  else
    ::SendMessageA(control, set, (WPARAM)index, 0);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  ExchangeIndex(dx, id, index, LB_GETCURSEL, LB_SETCURSEL);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  ExchangeIndex(dx, id, index, CB_GETCURSEL, CB_SETCURSEL);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareCtrl(id);
  if (!control) return;
  if (!dx->m_bSaveAndValidate) {
    ::SetWindowTextA(control, value);
    return;
  }
  // The count given to GetWindowTextA includes the terminating zero: 5 characters need 6. The
  // length may be more than the text copied, so ReleaseBuffer cuts at the first zero.
  int length = ::GetWindowTextLengthA(control);
  ::GetWindowTextA(control, value.GetBuffer(length), length + 1);
  value.ReleaseBuffer();
}
