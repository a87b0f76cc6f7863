// The page strip's list box as both dialog drivers read it: how many items
// it has and where one of them lies in its client area.
#pragma once

#include "platform_win32.h"

inline int ListBoxCount(HWND list) {
  return static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
}

inline RECT ListBoxItemRect(HWND list, int index) {
  RECT item = {};
  SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return item;
}
