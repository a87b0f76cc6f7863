// SPDX-License-Identifier: GPL-2.0-or-later
// Reading what a user would see: control texts (masked in password edits)
// and the tip that shows.
#include "window_internal.h"

using namespace win32;

int Win32GetDisplayedText(HWND window, char* buffer, int size) {
  if (!IsWindow(window)) return -1;
  std::string text;
  if (!EditDisplayedText(window, &text)) {
    text.resize((size_t)GetWindowTextLengthA(window) + 1);
    text.resize((size_t)GetWindowTextA(window, &text[0], (int)text.size()));
  }
  return CopyText(text, buffer, size);
}

BOOL Win32GetVisibleTip(char* buffer, int size) {
  std::string text;
  for (Window* window : AllWindows())
    if (window->className == TOOLTIPS_CLASSA && ToolTipShownText(window->handle, &text)) {
      CopyText(text, buffer, size);
      return TRUE;
    }
  return FALSE;
}
