// SPDX-License-Identifier: GPL-2.0-or-later
// The stand-in's pictures and message boxes.
#include "dialog_system.h"

#include "win32_automation.h"

bool SaveControlPicture(HWND control, const std::string& path, std::string* error) {
  if (Win32SaveWindowPng(control, path.c_str())) return true;
  *error = "the control does not print";
  return false;
}

bool SaveScreenPicture(HWND, const std::string&, std::string* error) {
  *error = "the stand-in's dialogs draw on no screen";
  return false;
}

// The stand-in answers every message box with its first button and keeps
// what it said.
std::vector<std::string> TakeAnsweredMessageBoxes() {
  std::vector<std::string> texts;
  char text[512], caption[128];
  UINT type;
  for (int i = 0; Win32GetMessageBox(i, text, sizeof text, caption, sizeof caption, &type); ++i)
    texts.push_back(text);
  Win32ClearMessageBoxes();
  return texts;
}
