// SPDX-License-Identifier: GPL-2.0-or-later
// Message boxes: recorded for the automation and answered with their first
// button, as if the user read them and pressed it.
#include "window_internal.h"

namespace win32 {

namespace {

struct MessageBoxRecord {
  std::string text;
  std::string caption;
  UINT type;
};

std::vector<MessageBoxRecord>& Records() {
  static std::vector<MessageBoxRecord> records;
  return records;
}

int FirstButton(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE:
      return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO:
      return IDYES;
    case MB_RETRYCANCEL:
      return IDRETRY;
  }
  return IDOK;
}

}  // namespace

}  // namespace win32

using namespace win32;

int WINAPI MessageBoxA(HWND /*owner*/, LPCSTR text, LPCSTR caption, UINT type) {
  Records().push_back({text ? text : "", caption ? caption : "Error", type});
  return FirstButton(type);
}

int Win32MessageBoxCount(void) { return (int)Records().size(); }

BOOL Win32GetMessageBox(int index, char* text, int textSize, char* caption, int captionSize,
                        UINT* type) {
  if (index < 0 || (size_t)index >= Records().size()) return FALSE;
  const MessageBoxRecord& record = Records()[(size_t)index];
  CopyText(record.text, text, textSize);
  CopyText(record.caption, caption, captionSize);
  if (type) *type = record.type;
  return TRUE;
}

void Win32ClearMessageBoxes(void) { Records().clear(); }
