// SPDX-License-Identifier: GPL-2.0-or-later
// A top-level window that owns the controls of the cases and logs the
// owner-draw records it receives, one line each.
#pragma once

#include <string>
#include <vector>

#include "conformance.h"

HWND CreateOwnerWindow(int width, int height);
std::vector<std::string>& OwnerLog();
// The item height of the last WM_MEASUREITEM, as the owner received it.
UINT MeasuredItemHeight();

// The page list's kind of list box: owner-drawn, fixed height, several
// columns, no strings, a horizontal scroll bar; width x height pixels with a
// one-pixel border.
HWND CreatePageList(HWND owner, int width, int height);
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
std::string ResultText(LRESULT result);
