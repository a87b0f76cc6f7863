// SPDX-License-Identifier: GPL-2.0-or-later
#include "pdf_auth_dlg.h"

#include <string.h>

#include "pageplace/resource_ids.h"

BEGIN_MESSAGE_MAP(CPDFAuthDlg, CDialog)
END_MESSAGE_MAP()

CPDFAuthDlg::CPDFAuthDlg(CWnd* parent) : CDialog(IDD_PASSWORD, parent) {}

CPDFAuthDlg::~CPDFAuthDlg() {
  int length = m_password.GetLength();
  // A plain memset just before destruction could be optimised away.
  explicit_bzero(m_password.GetBuffer(length), static_cast<size_t>(length));
  m_password.ReleaseBuffer(0);
}

void CPDFAuthDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, IDC_PASSWORD, m_password); }
