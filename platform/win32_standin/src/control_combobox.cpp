// SPDX-License-Identifier: GPL-2.0-or-later
// Combo boxes with a drop-down list (CBS_DROPDOWNLIST): a field that shows
// the selected item and a list of strings. The window is as high as the
// field; the height given at creation is the dropped-down list's. A user
// chooses with the keyboard, or opens and closes the list with a click.
#include <string.h>
#include <strings.h>

#include <algorithm>

#include "control_items.h"
#include "window_internal.h"

namespace win32 {

namespace {

const int kFieldHeight = 21;

struct ComboData : ControlData {
  std::vector<ControlItem> items;
  // Either -1 for no selection or a valid index into items; Insert, Delete and DeleteAll keep it
  // so when the list changes.
  int selection = -1;
  int droppedHeight = 0;
  bool dropped = false;
};

ComboData* DataOf(HWND combo) {
  Window* window = FindWindowObject(combo);
  return window ? dynamic_cast<ComboData*>(window->control.get()) : nullptr;
}

int Count(const ComboData* data) { return (int)data->items.size(); }
bool Valid(const ComboData* data, int index) { return index >= 0 && index < Count(data); }

void Create(HWND combo, const CREATESTRUCTA* create) {
  Window* window = FindWindowObject(combo);
  auto data = std::make_unique<ComboData>();
  data->droppedHeight = create->cy;
  // The data must be in place before MoveWindow, so that messages the move causes find it in
  // ComboBoxProc.
  window->control = std::move(data);
  MoveWindow(combo, create->x, create->y, create->cx, kFieldHeight, FALSE);
}

// An index out of range clears the selection. The parent is not notified here; PressKey does that,
// because only a user's choice reports CBN_SELCHANGE.
void SetSelection(HWND combo, ComboData* data, int index) {
  data->selection = Valid(data, index) ? index : -1;
  InvalidateRect(combo, nullptr, TRUE);
}

LRESULT Insert(HWND combo, ComboData* data, int index, const char* text) {
  if (data->items.size() >= kMaxListItems) return CB_ERRSPACE;
  ControlItem item;
  item.text = text ? text : "";
  // An index that is negative or past the end appends: with 3 items, both -1 and 7 become 3.
  // CB_ADDSTRING relies on this by passing -1.
  if (index < 0 || index > Count(data)) index = Count(data);
  if (GetWindowLongA(combo, GWL_STYLE) & CBS_SORT) index = SortedIndex(data->items, item.text);
  data->items.insert(data->items.begin() + index, item);
  // Keeps the same item selected when one goes in at or before it: selection 2 with an insert at 1
  // becomes 3. No selection stays -1, because index is never negative here.
  if (data->selection >= index) data->selection++;
  return index;
}

// Tells the parent that an item is gone so it can release what the item data refers to; items
// whose data is 0 are skipped. The window is looked up on each call because the parent's handler
// for an earlier item may have destroyed the combo box.
void NotifyDeleted(HWND combo, int index, DWORD itemData) {
  Window* window = FindWindowObject(combo);
  if (!itemData || !window || !IsChildStyle(window)) return;
  DELETEITEMSTRUCT item = {ODT_COMBOBOX, (UINT)window->id, (UINT)index, combo, itemData};
  Send(window->parent, WM_DELETEITEM, (WPARAM)window->id, (LPARAM)&item);
}

LRESULT Delete(HWND combo, ComboData* data, int index) {
  if (!Valid(data, index)) return CB_ERR;
  DWORD itemData = data->items[(size_t)index].data;
  data->items.erase(data->items.begin() + index);
  // The selection is dropped with its own item and otherwise follows its item down: selection 3
  // becomes 2 when item 1 goes. After the reset to -1 the next test cannot match.
  if (data->selection == index) data->selection = -1;
  if (data->selection > index) data->selection--;
  // Counted before NotifyDeleted, whose handler in the parent may change the list or destroy the
  // combo box; data must not be used after that call.
  int remaining = Count(data);
  InvalidateRect(combo, nullptr, TRUE);
  NotifyDeleted(combo, index, itemData);
  return remaining;
}

void DeleteAll(HWND combo, ComboData* data) {
  // The items move to a local vector first, so the parent's handlers see an empty list and can
  // refill it or destroy the combo box without disturbing the loop. Each message carries the index
  // the item had before the reset.
  std::vector<ControlItem> items = std::move(data->items);
  data->items.clear();
  data->selection = -1;
  InvalidateRect(combo, nullptr, TRUE);
  for (size_t i = 0; i < items.size(); i++) NotifyDeleted(combo, (int)i, items[i].data);
}

void Drop(HWND combo, ComboData* data, bool drop) {
  if (data->dropped == drop) return;
  // Set before the parent is told, so a handler that asks CB_GETDROPPEDSTATE gets the new state.
  // The handler may also destroy the combo box, so callers must look data up again before using
  // it.
  data->dropped = drop;
  NotifyParent(combo, drop ? CBN_DROPDOWN : CBN_CLOSEUP);
}

// The item a key chooses, or -2 for a key the combo box ignores.
int KeyTarget(const ComboData* data, WPARAM key) {
  int page = 8;
  switch (key) {
    case VK_UP:
    case VK_LEFT:
      return data->selection - 1;
    case VK_DOWN:
    case VK_RIGHT:
      // With nothing selected, -1 + 1 gives 0, the first item.
      return data->selection + 1;
    case VK_PRIOR:
      return data->selection - page;
    case VK_NEXT:
      return data->selection + page;
    case VK_HOME:
      return 0;
    case VK_END:
      return Count(data) - 1;
  }
  return -2;
}

bool PressKey(HWND combo, ComboData* data, WPARAM key) {
  int target = KeyTarget(data, key);
  if (target == -2) return false;
  // An empty list swallows the key, and it must return here because std::clamp needs an upper
  // bound not below 0.
  if (Count(data) == 0) return true;
  target = std::clamp(target, 0, Count(data) - 1);
  // Down on the last of 3 items asks for 3 and is clamped to 2, the present selection, so no
  // CBN_SELCHANGE is sent.
  if (target == data->selection) return true;
  SetSelection(combo, data, target);
  NotifyParent(combo, CBN_SELCHANGE);
  return true;
}

// Selects the first item whose whole text matches, ignoring case. Null or unmatched text returns
// CB_ERR and leaves the selection as it was.
LRESULT SelectString(HWND combo, ComboData* data, const char* text) {
  for (int i = 0; text && i < Count(data); i++)
    if (strcasecmp(data->items[(size_t)i].text.c_str(), text) == 0) {
      SetSelection(combo, data, i);
      return TRUE;
    }
  return CB_ERR;
}

// The message carries no buffer size, so the caller must provide CB_GETLBTEXTLEN plus one byte.
// For "Red" it copies 4 bytes and returns 3.
LRESULT GetItemText(const ComboData* data, int index, char* buffer) {
  if (!Valid(data, index) || !buffer) return CB_ERR;
  const std::string& text = data->items[(size_t)index].text;
  memcpy(buffer, text.c_str(), text.size() + 1);
  return (LRESULT)text.size();
}

LRESULT ComboMessage(HWND combo, ComboData* data, UINT message, WPARAM wParam, LPARAM lParam) {
  int index = (int)wParam;
  switch (message) {
    case CB_ADDSTRING:
      return Insert(combo, data, -1, (const char*)lParam);
    case CB_INSERTSTRING:
      return Insert(combo, data, index, (const char*)lParam);
    case CB_DELETESTRING:
      return Delete(combo, data, index);
    case CB_RESETCONTENT:
      DeleteAll(combo, data);
      return CB_OKAY;
    case CB_GETCOUNT:
      return Count(data);
    case CB_GETCURSEL:
      return data->selection;
    case CB_SETCURSEL:
      SetSelection(combo, data, index);
      // CB_SETCURSEL with -1 clears the selection and still returns CB_ERR.
      return Valid(data, index) ? index : CB_ERR;
    case CB_GETLBTEXT:
      return GetItemText(data, index, (char*)lParam);
    case CB_GETLBTEXTLEN:
      return Valid(data, index) ? (LRESULT)data->items[(size_t)index].text.size() : CB_ERR;
    case CB_GETITEMDATA:
      return Valid(data, index) ? (LRESULT)data->items[(size_t)index].data : CB_ERR;
    case CB_SETITEMDATA:
      if (!Valid(data, index)) return CB_ERR;
      data->items[(size_t)index].data = (DWORD)lParam;
      return CB_OKAY;
    case CB_SHOWDROPDOWN:
      Drop(combo, data, wParam != 0);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return data->dropped;
  }
  return CB_ERR;
}

}  // namespace

LRESULT CALLBACK ComboBoxProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    Create(combo, (const CREATESTRUCTA*)lParam);
    return 0;
  }
  ComboData* data = DataOf(combo);
  if (!data) return DefWindowProcA(combo, message, wParam, lParam);
  if (message >= CB_ADDSTRING && message <= CB_GETDROPPEDSTATE)
    return ComboMessage(combo, data, message, wParam, lParam);
  switch (message) {
    case WM_GETTEXT:
      return CopyText(Valid(data, data->selection) ? data->items[(size_t)data->selection].text : "",
                      (char*)lParam, (int)wParam);
    case WM_GETTEXTLENGTH:
      return Valid(data, data->selection)
                 ? (LRESULT)data->items[(size_t)data->selection].text.size()
                 : 0;
    case WM_SETTEXT:
      return SelectString(combo, data, (const char*)lParam);
    case WM_LBUTTONDOWN:
      SetFocus(combo);
      // SetFocus runs focus handlers that may destroy the combo box, so data is fetched again
      // before the list is toggled.
      if ((data = DataOf(combo))) Drop(combo, data, !data->dropped);
      return 0;
    case WM_KEYDOWN:
      if (PressKey(combo, data, wParam)) return 0;
      break;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_SETFOCUS:
      NotifyParent(combo, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      Drop(combo, data, false);
      // The CBN_CLOSEUP handler may have destroyed the combo box, hence the new lookup.
      if (DataOf(combo)) NotifyParent(combo, CBN_KILLFOCUS);
      return 0;
    case WM_DESTROY:
      // Sends WM_DELETEITEM for the items that remain while the window object can still be found.
      DeleteAll(combo, data);
      return 0;
  }
  return DefWindowProcA(combo, message, wParam, lParam);
}

}  // namespace win32
