// SPDX-License-Identifier: GPL-2.0-or-later
// The metrics the import dialog's layout reads, and client rectangles.
#include "owner_window.h"

// Reports a few system metrics by name, then client rectangles for a frameless popup, a bordered
// child, a child of no size and a window already destroyed. The children belong to the popup, so
// destroying it ends them too and the last case must come after theirs.
void MetricsCases() {
  struct Case {
    const char* name;
    int index;
  } cases[] = {
      {"SM_CYHSCROLL", SM_CYHSCROLL}, {"SM_CXVSCROLL", SM_CXVSCROLL}, {"SM_CXBORDER", SM_CXBORDER},
      {"SM_CYBORDER", SM_CYBORDER},   {"SM_CXEDGE", SM_CXEDGE},       {"SM_CYEDGE", SM_CYEDGE},
  };
  for (const Case& c : cases)
    Report(Text("GetSystemMetrics %s", c.name), Text("%d", GetSystemMetrics(c.index)));

  HWND owner = CreateOwnerWindow(400, 200);
  RECT rect = {-1, -1, -1, -1};
  BOOL result = GetClientRect(owner, &rect);
  Report("GetClientRect popup without frame", BoolText(result) + " " + RectText(rect));
  // A border takes its width from both sides: at one pixel, a 50 x 40 window keeps a client area
  // of 48 x 38.
  HWND bordered = CreateWindowExA(0, "Static", "", WS_CHILD | WS_BORDER, 0, 0, 50, 40, owner,
                                  nullptr, ProgramModule(), nullptr);
  result = GetClientRect(bordered, &rect);
  Report("GetClientRect child with border", BoolText(result) + " " + RectText(rect));
  HWND empty = CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 0, 0, owner, nullptr,
                               ProgramModule(), nullptr);
  result = GetClientRect(empty, &rect);
  Report("GetClientRect child of no size", BoolText(result) + " " + RectText(rect));
  DestroyWindow(owner);
  // Reset because the rectangle still holds the previous answer, which a failing call would leave
  // in place.
  rect = RECT{-1, -1, -1, -1};
  result = GetClientRect(owner, &rect);
  Report("GetClientRect destroyed window", BoolText(result) + " " + RectText(rect));
}
