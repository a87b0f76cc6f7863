// SPDX-License-Identifier: GPL-2.0-or-later
// Scrolling of the page list: the top index after each kind of horizontal
// scroll message, after LB_SETTOPINDEX, and after a selection out of view.
// Two rows of 50 pixels fit the 100 pixels above the scroll bar and five
// columns of 60 the 300 pixels across: ten of the twenty items show.
#include "owner_window.h"

namespace {

std::string Top(HWND list) { return "top " + ResultText(Send(list, LB_GETTOPINDEX, 0, 0)); }

void Scroll(HWND list, const char* name, WORD code, WORD position) {
  Send(list, WM_HSCROLL, MAKEWPARAM(code, position), 0);
  Report(Text("scroll %s", name), Top(list));
}

void ScrollMessageCases(HWND list) {
  Scroll(list, "SB_LINELEFT at the start", SB_LINELEFT, 0);
  Scroll(list, "SB_LINERIGHT", SB_LINERIGHT, 0);
  Scroll(list, "SB_PAGERIGHT", SB_PAGERIGHT, 0);
  Scroll(list, "SB_PAGELEFT", SB_PAGELEFT, 0);
  Scroll(list, "SB_THUMBPOSITION 3", SB_THUMBPOSITION, 3);
  Scroll(list, "SB_ENDSCROLL", SB_ENDSCROLL, 0);
  Scroll(list, "SB_RIGHT", SB_RIGHT, 0);
  Scroll(list, "SB_LINERIGHT at the end", SB_LINERIGHT, 0);
  Scroll(list, "SB_THUMBPOSITION beyond the end", SB_THUMBPOSITION, 40);
  Scroll(list, "SB_THUMBTRACK 2", SB_THUMBTRACK, 2);
  Scroll(list, "SB_LEFT", SB_LEFT, 0);
}

void TopIndexCases(HWND list) {
  struct Case {
    const char* name;
    int index;
  } cases[] = {{"5", 5}, {"4", 4}, {"19", 19}, {"20", 20}, {"-1", -1}, {"0", 0}};
  for (const Case& c : cases) {
    LRESULT result = Send(list, LB_SETTOPINDEX, (WPARAM)c.index, 0);
    Report(Text("scroll LB_SETTOPINDEX %s", c.name), ResultText(result) + " " + Top(list));
  }
}

void SelectionCases(HWND list) {
  Send(list, LB_SETCURSEL, 15, 0);
  Report("scroll LB_SETCURSEL 15 from the start", Top(list));
  RECT rect = {-1, -1, -1, -1};
  Send(list, LB_GETITEMRECT, 15, (LPARAM)&rect);
  Report("scroll item 15 rectangle", RectText(rect));
  Send(list, LB_SETCURSEL, 1, 0);
  Report("scroll LB_SETCURSEL 1 back", Top(list));
  Send(list, LB_SETCURSEL, 11, 0);
  Report("scroll LB_SETCURSEL 11 in the last column", Top(list));
}

}  // namespace

void ScrollCases() {
  HWND owner = CreateOwnerWindow(400, 200);
  HWND list = CreatePageList(owner, 302, 119);
  Send(list, LB_SETITEMHEIGHT, 0, MAKELPARAM(50, 0));
  Send(list, LB_SETCOLUMNWIDTH, 60, 0);
  for (int i = 0; i < 20; ++i) Send(list, LB_ADDSTRING, 0, i + 1);
  ScrollMessageCases(list);
  TopIndexCases(list);
  SelectionCases(list);
  DestroyWindow(owner);
}
