// SPDX-License-Identifier: GPL-2.0-or-later
// List boxes: single or multi-column, with strings or owner-drawn with item
// data. Owner-drawn items are drawn by the owner through WM_DRAWITEM: every
// item of a painted area in full (ODA_DRAWENTIRE), and a selection change at
// once on the list's own pixels (ODA_SELECT for the item left and the item
// chosen), so that the owner need not draw the item again. Deleted items of
// an owner-drawn list, and items with nonzero data, go with WM_DELETEITEM to
// the owner, the last item first when all go.
//
// A multi-column list scrolls by columns: its top index is the first item of
// the leftmost column. Its horizontal scroll bar (WS_HSCROLL at creation)
// shows only while the columns do not fit, unless LBS_DISABLENOSCROLL keeps
// it; the style has WS_HSCROLL while the bar shows.
#include <string.h>
#include <strings.h>

#include <algorithm>

#include "control_items.h"
#include "window_internal.h"

namespace win32 {

namespace {

// Runs the list box window class: ListBoxProc hands LB_ messages to ListMessage and the rest to
// handlers for painting, mouse, keys and focus. The state lives in a ListBoxData held by the
// window, and handlers reach it through a List filled in by Find. Changes to items or sizes end in
// Changed, which settles the scroll bar and top index and then repaints; selection changes go
// through Select, which draws just the items concerned. Messages to the parent run the owner's
// code, which may change or destroy the list, so old pointers need a new Find afterwards.
const int kDefaultItemHeight = 13;
const int kDefaultColumnWidth = 96;
const int kMaxItemHeight = 255;

struct ListBoxData : ControlData {
  std::vector<ControlItem> items;
  // Index of the chosen item, -1 for none; Insert and Delete shift it so that it stays on the same
  // item.
  int selection = -1;
  // Where the keys start from when nothing is selected; clearing the selection leaves it in place.
  int caret = 0;
  int top = 0;
  int itemHeight = kDefaultItemHeight;
  // May be 0 after LB_SETCOLUMNWIDTH; VisibleSteps and HitTest test for that before they divide by
  // it.
  int columnWidth = kDefaultColumnWidth;
  bool scrollsAcross = false;  // created with WS_HSCROLL
  bool focused = false;
  // Set by a button press anywhere in the client area, even off the items; MouseUp does nothing
  // without it.
  bool tracking = false;
  // Holds LBN_SELCHANGE back from the button press until the release.
  bool selectionChangedByMouse = false;
  // Keeps UpdateScrollBar from starting again when showing or hiding the bar brings a WM_SIZE.
  bool updatingBar = false;
};

// A short-lived view of one list: it owns nothing, and its pointers hold only as long as the
// window does. Copies share the same ListBoxData, so a handler that takes a List by value still
// changes the real list.
struct List {
  HWND handle = nullptr;
  Window* window = nullptr;
  ListBoxData* data = nullptr;

  DWORD Style() const { return window->style; }
  bool MultiColumn() const { return Style() & LBS_MULTICOLUMN; }
  bool OwnerDrawn() const { return Style() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE); }
  // A list that is not owner-drawn holds strings even without LBS_HASSTRINGS.
  bool HasStrings() const { return (Style() & LBS_HASSTRINGS) || !OwnerDrawn(); }
  bool Notifies() const { return Style() & LBS_NOTIFY; }
  int Count() const { return (int)data->items.size(); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  SIZE Client() const { return ClientSize(window); }

  // Items per scrolling step: a column, or one row.
  int StepItems() const {
    // A partly visible row is not counted: a client area 100 high with items of 13 gives 7 items
    // to a column. The result is at least 1 because other methods divide by it.
    return MultiColumn() ? std::max(1, (int)Client().cy / data->itemHeight) : 1;
  }
  int VisibleSteps() const {
    if (!MultiColumn()) return std::max(1, (int)Client().cy / data->itemHeight);
    return data->columnWidth > 0 ? std::max(1, (int)Client().cx / data->columnWidth) : 1;
  }
  // Rounds up, so a part-filled last column counts: 15 items at 7 to a column make (15 + 6) / 7 =
  // 3 columns.
  int TotalSteps() const { return (Count() + StepItems() - 1) / StepItems(); }
  // The largest top index that still fills the view: with 3 columns of 7 and 2 of them visible it
  // is 1 * 7 = 7.
  int MaxTop() const { return std::max(0, TotalSteps() - VisibleSteps()) * StepItems(); }

  // Works by arithmetic alone, so the index need not exist; items before the top get negative
  // coordinates. With 7 items to a column, top 7 and the default sizes, item 16 is in column 2 - 1
  // = 1, row 2, which gives {96, 26, 192, 39}.
  RECT ItemRect(int index) const {
    int step = index / StepItems() - data->top / StepItems();
    if (!MultiColumn())
      return {0, step * data->itemHeight, Client().cx, (step + 1) * data->itemHeight};
    int row = index % StepItems(), width = data->columnWidth, height = data->itemHeight;
    return {step * width, row * height, (step + 1) * width, (row + 1) * height};
  }

  // True for an item that shows only in part.
  bool OnScreen(const RECT& r) const {
    SIZE client = Client();
    return r.left < client.cx && r.top < client.cy && r.right > 0 && r.bottom > 0;
  }

  int HitTest(int x, int y) const {
    SIZE client = Client();
    if (x < 0 || y < 0 || x >= client.cx || y >= client.cy) return -1;
    int index;
    if (MultiColumn()) {
      // The strip below the last whole row belongs to no item. With 7 rows of 13 in a height of
      // 100, y = 95 gives row 7, which would otherwise count as the first item of the next column.
      if (data->columnWidth <= 0 || y / data->itemHeight >= StepItems()) return -1;
      index = data->top + (x / data->columnWidth) * StepItems() + y / data->itemHeight;
    } else {
      index = data->top + y / data->itemHeight;
    }
    return Valid(index) ? index : -1;
  }
};

// Fails for a window that is gone or whose control data is not a list box's, and then leaves *list
// as it was.
bool Find(HWND handle, List* list) {
  Window* window = FindWindowObject(handle);
  ListBoxData* data = window ? dynamic_cast<ListBoxData*>(window->control.get()) : nullptr;
  if (!data) return false;
  *list = {handle, window, data};
  return true;
}

// Reads the present selection, caret and focus, so callers must store a change before they draw.
UINT ItemState(const List& list, int index) {
  UINT state = 0;
  if (index == list.data->selection) state |= ODS_SELECTED;
  if (list.data->focused && index == list.data->caret) state |= ODS_FOCUS;
  if (!IsWindowEnabled(list.handle)) state |= ODS_DISABLED;
  return state;
}

// The index must be valid, since the item's data is read here without a test. The send runs the
// owner's code, so callers look the list up again before they go on with it.
void DrawItem(const List& list, int index, UINT action, HDC dc) {
  if (!list.OwnerDrawn() || !IsChildStyle(list.window)) return;
  DRAWITEMSTRUCT draw = {ODT_LISTBOX, (UINT)list.window->id,  (UINT)index,
                         action,      ItemState(list, index), list.handle,
                         dc,          list.ItemRect(index),   list.data->items[(size_t)index].data};
  Send(list.window->parent, WM_DRAWITEM, (WPARAM)list.window->id, (LPARAM)&draw);
}

// Draws outside a paint cycle. An index of -1, as Select passes when nothing was selected before,
// is simply ignored.
void DrawNow(HWND handle, int index, UINT action) {
  List list;
  if (!Find(handle, &list) || !list.Valid(index) || !IsShown(list.window)) return;
  if (!list.OnScreen(list.ItemRect(index))) return;
  HDC dc = GetDC(handle);
  DrawItem(list, index, action, dc);
  ReleaseDC(handle, dc);
}

void SetTop(HWND handle, int top) {
  List list;
  if (!Find(handle, &list)) return;
  int step = list.StepItems();
  // Clamped first, then rounded down to the start of a column: with 7 to a column, a request for 9
  // gives 7.
  top = std::clamp(top, 0, list.MaxTop()) / step * step;
  // Counted in steps and positive when scrolling back, which moves the pixels right or down: from
  // top 14 to top 7 it is 2 - 1 = 1, one column width to the right.
  int moved = list.data->top / step - top / step;
  if (moved == 0) return;
  // Stored before the pixels move, so that painting of the uncovered part uses the new positions.
  list.data->top = top;
  if (list.MultiColumn())
    ScrollWindow(handle, moved * list.data->columnWidth, 0, nullptr, nullptr);
  else
    ScrollWindow(handle, 0, moved * list.data->itemHeight, nullptr, nullptr);
}

void EnsureVisible(HWND handle, int index) {
  List list;
  if (!Find(handle, &list)) return;
  int step = list.StepItems(), itemStep = index / step, topStep = list.data->top / step;
  if (itemStep < topStep) SetTop(handle, itemStep * step);
  // Scrolls just far enough to make the item the last visible step: for row 20 with 7 rows visible
  // the top becomes 20 - 7 + 1 = 14.
  if (itemStep >= topStep + list.VisibleSteps())
    SetTop(handle, (itemStep - list.VisibleSteps() + 1) * step);
}

// The scroll bar a multi-column list needs with its present items.
void UpdateScrollBar(HWND handle) {
  List list;
  if (!Find(handle, &list) || list.data->updatingBar) return;
  if (list.MultiColumn() && list.data->scrollsAcross) {
    list.data->updatingBar = true;
    bool shown = list.window->horizontalBar;
    // The fit is worked out as if there were no bar. A bar that shows takes height from the
    // columns, and could otherwise be the very reason why they do not fit.
    list.window->horizontalBar = false;
    bool fits = list.TotalSteps() <= list.VisibleSteps();
    // Put back before ShowScrollBar, which has to start from the bar's real state.
    list.window->horizontalBar = shown;
    ShowScrollBar(handle, SB_HORZ, !fits || (list.Style() & LBS_DISABLENOSCROLL));
    list.data->updatingBar = false;
  }
  // Setting the same top again clamps it to the new range, for instance after items went or the
  // window grew. The lookup is repeated because the bar change can send messages.
  if (Find(handle, &list)) SetTop(handle, list.data->top);
}

// Returns true only when the selection really changed. It notifies nobody: PressKey and MouseUp do
// that, so a selection set by LB_SETCURSEL stays silent.
bool Select(HWND handle, int index) {
  List list;
  if (!Find(handle, &list) || list.data->selection == index) return false;
  int old = list.data->selection;
  list.data->selection = index;
  if (index >= 0) list.data->caret = index;
  // The new selection is already stored, so the old item is drawn without ODS_SELECTED.
  DrawNow(handle, old, ODA_SELECT);
  if (index >= 0) {
    // Scrolling comes first, so that the item is drawn at its final place.
    EnsureVisible(handle, index);
    DrawNow(handle, index, ODA_SELECT);
  }
  return true;
}

void Changed(HWND handle) {
  UpdateScrollBar(handle);
  InvalidateRect(handle, nullptr, TRUE);
}

// The item is already out of the list when this runs, so its data comes as an argument and the
// index is the one it had before.
void NotifyDeleted(const List& list, int index, DWORD data) {
  if (!(data || list.OwnerDrawn()) || !IsChildStyle(list.window)) return;
  DELETEITEMSTRUCT item = {ODT_LISTBOX, (UINT)list.window->id, (UINT)index, list.handle, data};
  Send(list.window->parent, WM_DELETEITEM, (WPARAM)list.window->id, (LPARAM)&item);
}

LRESULT Insert(List list, int index, LPARAM value) {
  // Room is made before anything changes, so a refused insert leaves the list as it was.
  if (list.data->items.size() >= kMaxListItems || !Reserve(list.data->items)) {
    NotifyParent(list.handle, (WORD)LBN_ERRSPACE);
    return LB_ERRSPACE;
  }
  ControlItem item;
  // The message value is a string pointer or the item's 32-bit data, depending on the style; a
  // null pointer gives an empty string.
  if (list.HasStrings())
    item.text = value ? (const char*)value : "";
  else
    item.data = (DWORD)value;
  if (index < 0 || index > list.Count()) index = list.Count();
  // Equal strings keep their order of arrival: "b" added to "A", "B", "c" goes to index 2.
  if (list.HasStrings() && (list.Style() & LBS_SORT))
    index = SortedIndex(list.data->items, item.text);
  list.data->items.insert(list.data->items.begin() + index, item);
  // Item 3 selected and a new item at 3 makes the selection 4, still the same item. With no
  // selection, -1 is below every index and stays.
  if (list.data->selection >= index) list.data->selection++;
  Changed(list.handle);
  return index;
}

LRESULT Delete(List list, int index) {
  if (!list.Valid(index)) return LB_ERR;
  // Read before the erase, because the owner is told of it only afterwards.
  DWORD data = list.data->items[(size_t)index].data;
  list.data->items.erase(list.data->items.begin() + index);
  int& selection = list.data->selection;
  // Deleting the selected item leaves no selection, and the next test then does not apply to -1.
  // With item 5 selected, deleting item 2 makes the selection 4.
  if (selection == index) selection = -1;
  if (selection > index) selection--;
  // The inner max keeps the upper bound at 0 for a list that has become empty.
  list.data->caret = std::clamp(list.data->caret, 0, std::max(0, list.Count() - 1));
  NotifyDeleted(list, index, data);
  Changed(list.handle);
  // The owner may have destroyed the list while handling WM_DELETEITEM.
  return Find(list.handle, &list) ? list.Count() : LB_ERR;
}

void DeleteAll(List list) {
  // The items move to a local vector first, so the owner finds an empty list during WM_DELETEITEM
  // and nothing it sends can alter the vector being walked.
  std::vector<ControlItem> items = std::move(list.data->items);
  list.data->items.clear();
  list.data->selection = -1;
  list.data->caret = 0;
  list.data->top = 0;
  for (size_t i = items.size(); i-- > 0;) NotifyDeleted(list, (int)i, items[i].data);
  if (Find(list.handle, &list)) Changed(list.handle);
}

void Paint(HWND handle) {
  List list;
  if (!Find(handle, &list)) return;
  RECT update;
  GetUpdateRect(handle, &update, FALSE);
  // Items are painted whole, so every item drawn lies inside the paint area.
  for (int i = list.data->top; list.Valid(i) && list.OnScreen(list.ItemRect(i)); i++) {
    // Widens the update area before BeginPaint takes it: in a single column at top 0 with items 13
    // high, an update from 20 to 30 touches items 1 and 2 and grows to 13 to 39.
    RECT item = list.ItemRect(i), common;
    if (IntersectRect(&common, &item, &update)) InvalidateRect(handle, &item, TRUE);
  }
  PAINTSTRUCT paint;
  BeginPaint(handle, &paint);
  for (int i = list.data->top;
       Find(handle, &list) && list.Valid(i) && list.OnScreen(list.ItemRect(i)); i++) {
    // The list is found anew on every turn, since the owner's drawing code may have changed or
    // destroyed it.
    RECT item = list.ItemRect(i), common;
    if (IntersectRect(&common, &item, &paint.rcPaint)) DrawItem(list, i, ODA_DRAWENTIRE, paint.hdc);
  }
  EndPaint(handle, &paint);
}

void Create(HWND handle) {
  Window* window = FindWindowObject(handle);
  auto data = std::make_unique<ListBoxData>();
  // Remembered here because the style bit is removed below while the bar is hidden.
  data->scrollsAcross = window->style & WS_HSCROLL;
  window->control = std::move(data);
  // Without LBS_DISABLENOSCROLL the list starts with no bar, and UpdateScrollBar brings it in once
  // the columns no longer fit.
  window->horizontalBar = (window->style & LBS_DISABLENOSCROLL) && (window->style & WS_HSCROLL);
  if (!window->horizontalBar) window->style &= ~WS_HSCROLL;
  window->verticalBar = false;
  ResizeSurface(window);
  List list;
  Find(handle, &list);
  if (!(window->style & LBS_OWNERDRAWFIXED) || !IsChildStyle(window)) return;
  // A fixed height is asked once, for no item in particular.
  MEASUREITEMSTRUCT measure = {
      ODT_LISTBOX, (UINT)window->id, (UINT)-1, (UINT)list.Client().cx, (UINT)kDefaultItemHeight, 0};
  // The structure already holds the default height, so an owner that does not answer leaves 13.
  // Heights outside 1 to 255 are ignored.
  Send(window->parent, WM_MEASUREITEM, (WPARAM)window->id, (LPARAM)&measure);
  if (Find(handle, &list) && measure.itemHeight > 0 && measure.itemHeight <= kMaxItemHeight)
    list.data->itemHeight = (int)measure.itemHeight;
}

// May return a value beyond either end, which SetTop clamps. Codes not listed return the present
// top, so nothing moves.
int ScrollTarget(const List& list, WPARAM code) {
  int step = list.StepItems(), top = list.data->top;
  switch (LOWORD(code)) {
    case SB_LINELEFT:
      return top - step;
    case SB_LINERIGHT:
      return top + step;
    case SB_PAGELEFT:
      return top - step * list.VisibleSteps();
    case SB_PAGERIGHT:
      return top + step * list.VisibleSteps();
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      // The thumb counts columns, not items: position 3 with 7 items to a column gives item 21.
      return HIWORD(code) * step;
    case SB_LEFT:
      return 0;
    case SB_RIGHT:
      return list.MaxTop();
  }
  return top;
}

// The item a key moves the selection to, or -2 for a key the list ignores.
int KeyTarget(const List& list, WPARAM key) {
  int caret = list.data->selection >= 0 ? list.data->selection : list.data->caret;
  // All items in whole visible steps: 2 columns of 7 make a page of 14, and 7 rows of a single
  // column make 7.
  int page = list.StepItems() * list.VisibleSteps();
  int across = list.MultiColumn() ? list.StepItems() : 1;
  switch (key) {
    case VK_UP:
      return caret - 1;
    case VK_DOWN:
      return caret + 1;
    case VK_LEFT:
      return caret - across;
    case VK_RIGHT:
      return caret + across;
    case VK_PRIOR:
      return caret - page;
    case VK_NEXT:
      return caret + page;
    case VK_HOME:
      return 0;
    case VK_END:
      return list.Count() - 1;
  }
  return -2;
}

bool PressKey(List list, WPARAM key) {
  int target = KeyTarget(list, key);
  if (target == -2) return false;
  // An empty list has no last index, and std::clamp must not get an upper bound of -1 below its
  // lower bound of 0.
  if (list.Count() == 0) return true;
  // At either end the clamped target is the present selection, so Select returns false and no
  // LBN_SELCHANGE goes out.
  if (Select(list.handle, std::clamp(target, 0, list.Count() - 1)) && list.Notifies())
    NotifyParent(list.handle, LBN_SELCHANGE);
  return true;
}

void MouseDown(List list, LPARAM point, bool doubleClick) {
  // Taking the focus notifies the owner, hence the new lookup before the point is tested.
  SetFocus(list.handle);
  if (!Find(list.handle, &list)) return;
  int index = list.HitTest(GET_X_LPARAM(point), GET_Y_LPARAM(point));
  list.data->tracking = true;
  if (index < 0) return;
  if (Select(list.handle, index)) list.data->selectionChangedByMouse = true;
  if (doubleClick && list.Notifies()) NotifyParent(list.handle, LBN_DBLCLK);
}

void MouseUp(List list) {
  if (!list.data->tracking) return;
  list.data->tracking = false;
  // Both flags are cleared before the parent hears of the change, so messages it sends back meet a
  // finished click.
  bool changed = list.data->selectionChangedByMouse;
  list.data->selectionChangedByMouse = false;
  if (changed && list.Notifies()) NotifyParent(list.handle, LBN_SELCHANGE);
}

void SetFocusState(List list, bool focused) {
  // Set before drawing, because ItemState takes ODS_FOCUS from it.
  list.data->focused = focused;
  DrawNow(list.handle, list.data->caret, ODA_FOCUS);
  if (list.Notifies()) NotifyParent(list.handle, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

// The caller must provide the room: the length from LB_GETTEXTLEN plus one for the terminating
// zero, or four bytes for a list without strings, which gets the raw item data.
LRESULT GetText(const List& list, int index, char* buffer) {
  if (!list.Valid(index) || !buffer) return LB_ERR;
  const ControlItem& item = list.data->items[(size_t)index];
  if (!list.HasStrings()) {
    memcpy(buffer, &item.data, sizeof item.data);
    return sizeof item.data;
  }
  memcpy(buffer, item.text.c_str(), item.text.size() + 1);
  return (LRESULT)item.text.size();
}

// 1 when the item shows, 0 when it lies outside the client area; an item
// that does not exist gets an empty rectangle.
LRESULT ItemRectOf(const List& list, int index, RECT* rect) {
  if (!rect) return LB_ERR;
  // Index 0 of an empty list is allowed and gives the place the first item would take.
  if (!(list.Valid(index) || (index == 0 && list.Count() == 0))) {
    SetRectEmpty(rect);
    return LB_ERR;
  }
  *rect = list.ItemRect(index);
  return list.OnScreen(*rect) ? 1 : 0;
}

// The whole of lParam is the height; 0 counts as 1.
LRESULT SetItemHeight(List list, LPARAM height) {
  if (height < 0 || height > kMaxItemHeight) return LB_ERR;
  list.data->itemHeight = height ? (int)height : 1;
  Changed(list.handle);
  return LB_OKAY;
}

// Clearing with -1 returns LB_ERR although it succeeds, as the platform does.
LRESULT SetSelection(List list, int index) {
  if (index == -1) {
    Select(list.handle, -1);
    return LB_ERR;
  }
  if (!list.Valid(index)) return LB_ERR;
  Select(list.handle, index);
  return index;
}

// An index beyond either end scrolls as far as the items go.
LRESULT SetTopIndex(List list, int index) {
  SetTop(list.handle, index);
  return LB_OKAY;
}

// The high word is 1 for a point on no item, and the low word is then the last item: with 5 items
// the result is MAKELONG(4, 1).
LRESULT ItemFromPoint(const List& list, LPARAM point) {
  int index = list.HitTest(GET_X_LPARAM(point), GET_Y_LPARAM(point));
  return index >= 0 ? MAKELONG(index, 0) : MAKELONG(list.Count() > 0 ? list.Count() - 1 : 0, 1);
}

LRESULT ListMessage(List list, UINT message, WPARAM wParam, LPARAM lParam) {
  int index = (int)wParam;
  switch (message) {
    case LB_ADDSTRING:
      return Insert(list, -1, lParam);
    case LB_INSERTSTRING:
      return Insert(list, index, lParam);
    case LB_DELETESTRING:
      return Delete(list, index);
    case LB_RESETCONTENT:
      DeleteAll(list);
      return LB_OKAY;
    case LB_GETCOUNT:
      return list.Count();
    case LB_GETCURSEL:
      return list.data->selection;
    case LB_SETCURSEL:
      return SetSelection(list, index);
    case LB_GETSEL:
      return list.Valid(index) ? index == list.data->selection : LB_ERR;
    case LB_GETTOPINDEX:
      return list.data->top;
    case LB_SETTOPINDEX:
      return SetTopIndex(list, index);
    case LB_GETITEMRECT:
      return ItemRectOf(list, index, (RECT*)lParam);
    case LB_GETITEMDATA:
      return list.Valid(index) ? (LRESULT)list.data->items[(size_t)index].data : LB_ERR;
    case LB_SETITEMDATA:
      if (!list.Valid(index)) return LB_ERR;
      list.data->items[(size_t)index].data = (DWORD)lParam;
      return LB_OKAY;
    case LB_GETTEXT:
      return GetText(list, index, (char*)lParam);
    case LB_GETTEXTLEN:
      if (!list.Valid(index)) return LB_ERR;
      // Matches the four bytes of data GetText copies for a list without strings.
      return list.HasStrings() ? (LRESULT)list.data->items[(size_t)index].text.size() : 4;
    case LB_SETITEMHEIGHT:
      return SetItemHeight(list, lParam);
    case LB_GETITEMHEIGHT:
      return list.data->itemHeight;
    case LB_SETCOLUMNWIDTH:
      // Here wParam is a width, not an index.
      list.data->columnWidth = index < 0 ? 0 : index;
      Changed(list.handle);
      return 0;
    case LB_ITEMFROMPOINT:
      return ItemFromPoint(list, lParam);
  }
  return LB_ERR;
}

}  // namespace

LRESULT CALLBACK ListBoxProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  // Handled before the lookup, because the list data exists only once Create has run.
  if (message == WM_CREATE) {
    Create(handle);
    return 0;
  }
  List list;
  if (!Find(handle, &list)) return DefWindowProcA(handle, message, wParam, lParam);
  if (message >= LB_ADDSTRING && message <= LB_ITEMFROMPOINT)
    return ListMessage(list, message, wParam, lParam);
  switch (message) {
    case WM_PAINT:
      Paint(handle);
      return 0;
    case WM_SIZE:
      // A new size changes how many items a column holds and how many columns fit, so the bar and
      // the top are settled again.
      UpdateScrollBar(handle);
      return 0;
    case WM_HSCROLL:
      if (list.MultiColumn()) SetTop(handle, ScrollTarget(list, wParam));
      return 0;
    case WM_LBUTTONDOWN:
      MouseDown(list, lParam, false);
      return 0;
    case WM_LBUTTONDBLCLK:
      MouseDown(list, lParam, true);
      return 0;
    case WM_LBUTTONUP:
      MouseUp(list);
      return 0;
    case WM_KEYDOWN:
      if (PressKey(list, wParam)) return 0;
      break;
    case WM_SETFOCUS:
      SetFocusState(list, true);
      return 0;
    case WM_KILLFOCUS:
      SetFocusState(list, false);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_DESTROY:
      // Tells the owner about the remaining items while the list data still exists.
      DeleteAll(list);
      return 0;
  }
  return DefWindowProcA(handle, message, wParam, lParam);
}

}  // namespace win32
