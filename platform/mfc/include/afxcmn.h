// SPDX-License-Identifier: GPL-2.0-or-later
// The tooltip control of the class library.
#pragma once

#include "afxwin.h"

class AFX_API CToolTipCtrl : public CWnd {
 public:
  // A tooltip control owned by the parent's top-level window.
  BOOL Create(CWnd* parent, DWORD style = 0);
  // A tool over a rectangle of the window with id toolId; without a
  // rectangle and with id 0, over all of the window. A null text shows no
  // tip; LPSTR_TEXTCALLBACK is not asked for and shows none either.
  BOOL AddTool(CWnd* window, LPCTSTR text = LPSTR_TEXTCALLBACK, LPCRECT rect = nullptr,
               UINT_PTR toolId = 0);
  void DelTool(CWnd* window, UINT_PTR toolId = 0);
  void UpdateTipText(LPCTSTR text, CWnd* window, UINT_PTR toolId = 0);
  void RelayEvent(LPMSG msg);
  void Activate(BOOL activate);
  int GetToolCount() const;
};
