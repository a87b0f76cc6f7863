// SPDX-License-Identifier: GPL-2.0-or-later
#include "afxcmn.h"

namespace {

// Id 0 names the tool that covers the whole window. The record is given the
// size with lParam and without the later fields: every version of the
// common controls accepts that one, where the whole record of newer headers
// is refused by the controls that a program without a manifest gets.
TOOLINFOA Tool(CWnd* window, UINT_PTR toolId, LPCTSTR text) {
  TOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = window ? window->m_hWnd : nullptr;
  tool.uId = toolId;
  if (toolId == 0) {
    tool.uFlags = TTF_IDISHWND;
    tool.uId = (UINT_PTR)tool.hwnd;
  }
  tool.lpszText = (LPSTR)text;
  return tool;
}

}  // namespace

// The tooltip class is the common controls' own: registered by them, not by
// the host or the window system.
BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  const INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  HWND window = ::CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, 0, 0, 0, 0,
                                  parent ? parent->m_hWnd : nullptr, nullptr, nullptr, nullptr);
  if (window && SubclassWindow(window)) return TRUE;
  ::DestroyWindow(window);
  return FALSE;
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCTSTR text, LPCRECT rect, UINT_PTR toolId) {
  TOOLINFOA tool = Tool(window, toolId, text);
  if (rect) {
    tool.uFlags = 0;
    tool.uId = toolId;
    tool.rect = *rect;
  }
  return (BOOL)SendMessage(TTM_ADDTOOLA, 0, (LPARAM)&tool);
}

void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR toolId) {
  TOOLINFOA tool = Tool(window, toolId, nullptr);
  SendMessage(TTM_DELTOOLA, 0, (LPARAM)&tool);
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* window, UINT_PTR toolId) {
  TOOLINFOA tool = Tool(window, toolId, text);
  SendMessage(TTM_UPDATETIPTEXTA, 0, (LPARAM)&tool);
}

void CToolTipCtrl::RelayEvent(LPMSG msg) { SendMessage(TTM_RELAYEVENT, 0, (LPARAM)msg); }

void CToolTipCtrl::Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, (WPARAM)activate); }

int CToolTipCtrl::GetToolCount() const { return (int)SendMessage(TTM_GETTOOLCOUNT); }
