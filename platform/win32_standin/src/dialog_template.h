// SPDX-License-Identifier: GPL-2.0-or-later
// Dialog templates, plain (DLGTEMPLATE) and extended (DLGTEMPLATEEX), read
// from the bytes of a dialog resource.
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

#include "winuser.h"

namespace win32 {

struct DialogItem {
  DWORD helpId = 0;
  DWORD exStyle = 0;
  DWORD style = 0;
  SHORT x = 0, y = 0, cx = 0, cy = 0;
  int id = 0;
  std::string className;  // system classes by their names
  std::string text;
  const BYTE* creationData = nullptr;
  WORD creationSize = 0;
};

struct DialogTemplate {
  bool extended = false;
  DWORD helpId = 0;
  DWORD exStyle = 0;
  DWORD style = 0;
  SHORT x = 0, y = 0, cx = 0, cy = 0;
  std::string className;  // empty for the dialog class
  std::string title;
  WORD pointSize = 0;
  std::string face;
  std::vector<DialogItem> items;
};

// False for a template that does not fit its size or has a menu, which the
// headless window system cannot show.
bool ParseDialogTemplate(const BYTE* bytes, size_t size, DialogTemplate* dialog);

// Finds and reads a dialog resource of a module.
bool LoadDialogTemplate(HINSTANCE instance, LPCSTR name, DialogTemplate* dialog);
// The number of a template name given as a number or "#number", else 0.
UINT TemplateIdOfName(LPCSTR name);
// Creates the dialog and its controls, sends WM_INITDIALOG and shows the
// dialog when the template asks for WS_VISIBLE. Null when a control cannot
// be made or the dialog destroys itself while it starts.
HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialog, UINT templateId,
                              HWND parent, DLGPROC proc, LPARAM param);

}  // namespace win32
