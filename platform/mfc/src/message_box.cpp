// SPDX-License-Identifier: GPL-2.0-or-later
#include "afx_internal.h"

// Shows a message box owned by the active window; a text id missing from the resources gives 0.
int AfxMessageBox(LPCTSTR text, UINT type, UINT /*helpId*/) {
  return ::MessageBoxA(::GetActiveWindow(), text, nullptr, type);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId) {
  CString text;
  if (!text.LoadString(textId)) return 0;
  return AfxMessageBox(text, type, helpId);
}
