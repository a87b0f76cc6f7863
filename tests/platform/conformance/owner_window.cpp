// SPDX-License-Identifier: GPL-2.0-or-later
#include "owner_window.h"

#include "conformance_ids.h"

namespace {

// Creates the popup window that serves as parent of the tested controls and turns the owner-draw
// messages it gets into text lines. OwnerProc hands each draw, measure or delete record to a Log
// function, which appends to g_log; measuring also keeps the item height. Both variables last as
// long as the process, so lines pile up until a caller clears the log through the reference
// OwnerLog returns. CreatePageList needs an existing owner, because the list is its child and
// sends its messages there.
const char kOwnerClass[] = "ConformanceOwner";
std::vector<std::string> g_log;
UINT g_measuredHeight = 0;

void LogDraw(const DRAWITEMSTRUCT& item) {
  g_log.push_back(Text("draw type %u id %u item %d action %u state %u rect ", item.CtlType,
                       item.CtlID, (int)item.itemID, item.itemAction, item.itemState) +
                  RectText(item.rcItem) + Text(" data %lX", (unsigned long)item.itemData));
}

void LogMeasure(const MEASUREITEMSTRUCT& item) {
  // The height is only read, so the list box keeps the value it proposed.
  g_measuredHeight = item.itemHeight;
  g_log.push_back(
      Text("measure type %u id %u item %d", item.CtlType, item.CtlID, (int)item.itemID));
}

void LogDelete(const DELETEITEMSTRUCT& item) {
  g_log.push_back(Text("delete type %u id %u item %d data %lX", item.CtlType, item.CtlID,
                       (int)item.itemID, (unsigned long)item.itemData));
}

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DRAWITEM:
      LogDraw(*(const DRAWITEMSTRUCT*)lParam);
      return TRUE;
    case WM_MEASUREITEM:
      LogMeasure(*(const MEASUREITEMSTRUCT*)lParam);
      return TRUE;
    case WM_DELETEITEM:
      LogDelete(*(const DELETEITEMSTRUCT*)lParam);
      return TRUE;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

void RegisterOwnerClass() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = OwnerProc;
  windowClass.hInstance = ProgramModule();
  windowClass.lpszClassName = kOwnerClass;
  // A failed registration leaves this false, and the next CreateOwnerWindow tries again.
  registered = RegisterClassA(&windowClass) != 0;
}

}  // namespace

HWND CreateOwnerWindow(int width, int height) {
  RegisterOwnerClass();
  return CreateWindowExA(0, kOwnerClass, "Owner", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                         ProgramModule(), nullptr);
}

std::vector<std::string>& OwnerLog() { return g_log; }

UINT MeasuredItemHeight() { return g_measuredHeight; }

HWND CreatePageList(HWND owner, int width, int height) {
  // Without LBS_HASSTRINGS, the value passed to LB_ADDSTRING is stored as item data and comes back
  // in the records as itemData. LBS_NOINTEGRALHEIGHT keeps the requested height instead of
  // rounding it to whole items.
  DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                LBS_NOINTEGRALHEIGHT | LBS_MULTICOLUMN;
  return CreateWindowExA(0, "ListBox", "", style, 0, 0, width, height, owner,
                         (HMENU)(UINT_PTR)IDC_LIST, ProgramModule(), nullptr);
}

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(window, message, wParam, lParam);
}

std::string ResultText(LRESULT result) { return Text("%ld", (long)result); }
