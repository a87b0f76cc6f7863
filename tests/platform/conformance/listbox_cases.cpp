// SPDX-License-Identifier: GPL-2.0-or-later
// The page list's list box: its answers with no items, one item and 32768
// items, item heights at and beyond their limit, item rectangles and the
// client area with and without the scroll bar.
#include "owner_window.h"

namespace {

// 300 x 117 pixels inside the border; 100 high once the scroll bar shows.
const int kListWidth = 302;
const int kListHeight = 119;
// Two whole items fit one above the other with or without the scroll bar, since 117 / 50 and 100 /
// 50 both give 2.
const int kItemHeight = 50;
// Five columns fill the client width exactly: 300 / 60.
const int kColumnWidth = 60;

// The rectangle starts at -1 throughout, so one the message left untouched can be told from one it
// set to zeros.
std::string ItemRect(HWND list, int index) {
  RECT rect = {-1, -1, -1, -1};
  LRESULT result = Send(list, LB_GETITEMRECT, (WPARAM)index, (LPARAM)&rect);
  return ResultText(result) + " " + RectText(rect);
}

std::string ClientRect(HWND list) {
  RECT rect = {-1, -1, -1, -1};
  BOOL result = GetClientRect(list, &rect);
  return BoolText(result) + " " + RectText(rect);
}

// The answer to LB_SETCURSEL, then the selection it left.
std::string SelectThenAsk(HWND list, int index) {
  LRESULT result = Send(list, LB_SETCURSEL, (WPARAM)index, 0);
  return ResultText(result) + " then " + ResultText(Send(list, LB_GETCURSEL, 0, 0));
}

// Has to run before any item is added: index 0 is then already out of range, and the answers show
// how each message deals with that.
void EmptyCases(HWND list) {
  Report("list 0 items LB_GETCOUNT", ResultText(Send(list, LB_GETCOUNT, 0, 0)));
  Report("list 0 items LB_GETCURSEL", ResultText(Send(list, LB_GETCURSEL, 0, 0)));
  Report("list 0 items LB_GETTOPINDEX", ResultText(Send(list, LB_GETTOPINDEX, 0, 0)));
  Report("list 0 items LB_SETCURSEL 0", ResultText(Send(list, LB_SETCURSEL, 0, 0)));
  Report("list 0 items LB_GETITEMDATA 0", ResultText(Send(list, LB_GETITEMDATA, 0, 0)));
  Report("list 0 items LB_GETITEMRECT 0", ItemRect(list, 0));
  Report("list 0 items LB_GETITEMRECT 1", ItemRect(list, 1));
  Report("list 0 items LB_DELETESTRING 0", ResultText(Send(list, LB_DELETESTRING, 0, 0)));
  Report("list 0 items client", ClientRect(list));
}

void ItemHeightCases(HWND list) {
  struct Case {
    const char* name;
    LPARAM height;
  } cases[] = {
      {"1", 1}, {"255", 255}, {"256", 256}, {"0", 0}, {"40 with high word 1", MAKELPARAM(40, 1)},
  };
  for (const Case& c : cases) {
    // The height is read back after each attempt, so a refused value shows up as the height kept
    // from the case before; the order of the cases therefore matters. The last case passes 65536 +
    // 40 = 65576, to show what becomes of the high word.
    LRESULT result = Send(list, LB_SETITEMHEIGHT, 0, c.height);
    Report(Text("list LB_SETITEMHEIGHT %s", c.name),
           ResultText(result) + " then " + ResultText(Send(list, LB_GETITEMHEIGHT, 0, 0)));
  }
  // Leaves the list at the height and column width that the item rectangles reported later depend
  // on.
  Send(list, LB_SETITEMHEIGHT, 0, MAKELPARAM(kItemHeight, 0));
  Report("list LB_SETCOLUMNWIDTH", ResultText(Send(list, LB_SETCOLUMNWIDTH, kColumnWidth, 0)));
}

void OneItemCases(HWND list) {
  // 0x1234 is not a pointer to text. An owner-drawn list box without LBS_HASSTRINGS keeps lParam
  // itself as the item's data, which LB_GETITEMDATA then reads back.
  Report("list 1 item LB_ADDSTRING", ResultText(Send(list, LB_ADDSTRING, 0, 0x1234)));
  Report("list 1 item LB_GETCOUNT", ResultText(Send(list, LB_GETCOUNT, 0, 0)));
  Report("list 1 item LB_GETITEMDATA 0", ResultText(Send(list, LB_GETITEMDATA, 0, 0)));
  Report("list 1 item LB_GETITEMDATA 1", ResultText(Send(list, LB_GETITEMDATA, 1, 0)));
  Report("list 1 item LB_GETITEMRECT 0", ItemRect(list, 0));
  Report("list 1 item LB_GETITEMRECT 1", ItemRect(list, 1));
  Report("list 1 item LB_SETCURSEL 0", ResultText(Send(list, LB_SETCURSEL, 0, 0)));
  Report("list 1 item LB_SETCURSEL 1", SelectThenAsk(list, 1));
  // Selects the item again so that the -1 case has a selection to clear. LB_SETCURSEL answers
  // LB_ERR for -1 even when it succeeds, so only the LB_GETCURSEL after it shows the effect.
  Send(list, LB_SETCURSEL, 0, 0);
  Report("list 1 item LB_SETCURSEL -1", SelectThenAsk(list, -1));
  Report("list 1 item client", ClientRect(list));
  // Emptied first so that the record reported below can only come from the deletion.
  OwnerLog().clear();
  Report("list 1 item LB_DELETESTRING 0", ResultText(Send(list, LB_DELETESTRING, 0, 0)));
  Report("list 1 item deleted", OwnerLog().empty() ? "no record" : OwnerLog().back());
}

// Needs the list empty, as OneItemCases leaves it by deleting its item, so that the last index is
// 32767. The count is one more than a signed 16-bit number can hold. Item data is the index plus
// one, so item 32767 carries 32768 and no item carries zero.
void ManyItemCases(HWND list) {
  const int count = 32768;
  LRESULT last = 0;
  for (int i = 0; i < count; ++i) last = Send(list, LB_ADDSTRING, 0, i + 1);
  Report("list 32768 items last LB_ADDSTRING", ResultText(last));
  Report("list 32768 items LB_GETCOUNT", ResultText(Send(list, LB_GETCOUNT, 0, 0)));
  Report("list 32768 items LB_GETITEMDATA 32767",
         ResultText(Send(list, LB_GETITEMDATA, count - 1, 0)));
  Report("list 32768 items client", ClientRect(list));
  // Selecting the last item scrolls it into view, so the top index and the rectangles after this
  // are those of a scrolled list. With two items to a column, item 32767 is the second in column
  // 16383, counting from 0.
  Report("list 32768 items LB_SETCURSEL 32767", SelectThenAsk(list, count - 1));
  Report("list 32768 items top index", ResultText(Send(list, LB_GETTOPINDEX, 0, 0)));
  Report("list 32768 items LB_GETITEMRECT 32767", ItemRect(list, count - 1));
  Report("list 32768 items LB_GETITEMRECT 0", ItemRect(list, 0));
  OwnerLog().clear();
  Send(list, LB_RESETCONTENT, 0, 0);
  // With so many items the log may be long, so its size and its first and last records stand for
  // the whole.
  std::vector<std::string>& log = OwnerLog();
  Report("list 32768 items LB_RESETCONTENT records", Text("%u", (unsigned)log.size()));
  if (!log.empty()) {
    Report("list 32768 items LB_RESETCONTENT first record", log.front());
    Report("list 32768 items LB_RESETCONTENT last record", log.back());
  }
}

}  // namespace

// All the cases share one list, so their order counts: heights and column width are set first,
// then the list is tested empty, with one item and with 32768. The log is cleared before the list
// is created, so the creation records are the list's own.
void ListBoxCases() {
  HWND owner = CreateOwnerWindow(400, 200);
  OwnerLog().clear();
  HWND list = CreatePageList(owner, kListWidth, kListHeight);
  Report("list created", list ? "yes" : "no");
  Report("list creation records",
         OwnerLog().empty() ? "none"
                            : OwnerLog().front() + Text(" (%u)", (unsigned)OwnerLog().size()));
  Report("list measured item height", Text("%u", MeasuredItemHeight()));
  Report("list default LB_GETITEMHEIGHT", ResultText(Send(list, LB_GETITEMHEIGHT, 0, 0)));
  ItemHeightCases(list);
  EmptyCases(list);
  OneItemCases(list);
  ManyItemCases(list);
  DestroyWindow(owner);
}
