// SPDX-License-Identifier: GPL-2.0-or-later
// The password dialog: one masked edit for the password of a protected
// document. It always opens empty.
#pragma once

#include "afxwin.h"

class CPDFAuthDlg : public CDialog {
 public:
  explicit CPDFAuthDlg(CWnd* parent);
  // The typed password is wiped from the object's text.
  ~CPDFAuthDlg() override;

  CString m_password;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  DECLARE_MESSAGE_MAP()
};
