// SPDX-License-Identifier: GPL-2.0-or-later
#include "afxwin.h"

// Turns method calls into list box messages sent to the window, and turns the owner-draw messages
// handed back by the parent into calls of virtual methods. The map has no entries of its own, so a
// search passes on to CWnd's.
BEGIN_MESSAGE_MAP(CListBox, CWnd)
END_MESSAGE_MAP()

int CListBox::GetCount() const { return (int)SendMessage(LB_GETCOUNT); }
int CListBox::GetCurSel() const { return (int)SendMessage(LB_GETCURSEL); }
// An index of -1 clears the selection, and the list then returns LB_ERR although nothing failed.
int CListBox::SetCurSel(int index) { return (int)SendMessage(LB_SETCURSEL, (WPARAM)index); }
int CListBox::GetTopIndex() const { return (int)SendMessage(LB_GETTOPINDEX); }
int CListBox::SetTopIndex(int index) { return (int)SendMessage(LB_SETTOPINDEX, (WPARAM)index); }

int CListBox::GetItemRect(int index, LPRECT rect) const {
  return (int)SendMessage(LB_GETITEMRECT, (WPARAM)index, (LPARAM)rect);
}

// An error comes back as LB_ERR, which can't be told from item data with every bit set.
DWORD_PTR CListBox::GetItemData(int index) const {
  return (DWORD_PTR)SendMessage(LB_GETITEMDATA, (WPARAM)index);
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
  return (int)SendMessage(LB_SETITEMDATA, (WPARAM)index, (LPARAM)data);
}

int CListBox::GetItemHeight(int index) const {
  return (int)SendMessage(LB_GETITEMHEIGHT, (WPARAM)index);
}

// The list takes the height from the low word of lParam. Unless its items vary in height, the
// index must be 0 and the height applies to all of them.
int CListBox::SetItemHeight(int index, UINT height) {
  return (int)SendMessage(LB_SETITEMHEIGHT, (WPARAM)index, MAKELPARAM(height, 0));
}

void CListBox::SetColumnWidth(int width) { SendMessage(LB_SETCOLUMNWIDTH, (WPARAM)width); }
// Returns where the item landed, which in a sorted list need not be the end. An owner-drawn list
// without LBS_HASSTRINGS stores the pointer itself as item data, so what it points to must outlive
// the item.
int CListBox::AddString(LPCTSTR item) { return (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)item); }
int CListBox::DeleteString(UINT index) { return (int)SendMessage(LB_DELETESTRING, index); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_DRAWITEM:
      DrawItem((LPDRAWITEMSTRUCT)lParam);
      break;
    case WM_MEASUREITEM:
      MeasureItem((LPMEASUREITEMSTRUCT)lParam);
      break;
    case WM_DELETEITEM:
      DeleteItem((LPDELETEITEMSTRUCT)lParam);
      break;
    default:
      // Other messages go to the base class, which sets its own result; the three above report
      // TRUE even when the virtual method does nothing.
      return CWnd::OnChildNotify(message, wParam, lParam, result);
  }
  *result = TRUE;
  return TRUE;
}
