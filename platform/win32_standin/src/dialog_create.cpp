// SPDX-License-Identifier: GPL-2.0-or-later
// Dialogs made from templates: the dialog window, its controls in template
// order, fonts, help ids and WM_INITDIALOG.
#include <stdlib.h>

#include "dialog_template.h"
#include "window_internal.h"

namespace win32 {

namespace {

// Builds a dialog from a parsed template, taken from a resource or from memory.
// CreateDialogFromTemplate makes the hidden frame window, then the font, then the controls, sends
// WM_INITDIALOG, and only then sets the focus and shows the dialog. Template sizes are in dialog
// units, which MapUnits turns into pixels with base units chosen by the style. The units are also
// kept in the window's DialogInfo, where MapDialogRect finds them later.
struct BaseUnits {
  int x, y;
};

// Only the DS_SETFONT bit decides; the font a template names is not looked at.
BaseUnits UnitsFor(DWORD style) { return style & DS_SETFONT ? BaseUnits{6, 13} : BaseUnits{8, 16}; }

// Horizontal units are quarters of the base width, vertical ones eighths of the base height. The
// size is mapped apart from the position, so equal sizes stay equal wherever they stand: with 6 by
// 13, x = 7 and cx = 50 give left 11 (10.5 rounded) and right 11 + 75 = 86.
RECT MapUnits(BaseUnits units, int x, int y, int cx, int cy) {
  int left = MulDiv(x, units.x, 4), top = MulDiv(y, units.y, 8);
  return {left, top, left + MulDiv(cx, units.x, 4), top + MulDiv(cy, units.y, 8)};
}

// "#102" gives 102 and any other string 0. The name must not be null; TemplateIdOfName tests for
// that.
UINT TemplateIdOf(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return (UINT)(uintptr_t)name;
  if (name[0] == '#') return (UINT)strtoul(name + 1, nullptr, 10);
  return 0;
}

// Controls of a dialog have the three-dimensional look: a border becomes a
// sunken client edge.
HWND CreateControl(HWND dialog, BaseUnits units, const DialogItem& item, HFONT font,
                   HINSTANCE instance) {
  RECT r = MapUnits(units, item.x, item.y, item.cx, item.cy);
  DWORD style = item.style | WS_CHILD, exStyle = item.exStyle | WS_EX_NOPARENTNOTIFY;
  if (style & WS_BORDER) {
    style &= ~WS_BORDER;
    exStyle |= WS_EX_CLIENTEDGE;
  }
  HWND control = CreateWindowExA(exStyle, item.className.c_str(), item.text.c_str(), style, r.left,
                                 r.top, r.right - r.left, r.bottom - r.top, dialog,
                                 (HMENU)(uintptr_t)item.id, instance, (LPVOID)item.creationData);
  if (!control) return nullptr;
  SetWindowContextHelpId(control, item.helpId);
  // Without DS_SETFONT there is no font to pass on, and the control keeps its own.
  if (font) Send(control, WM_SETFONT, (WPARAM)font, FALSE);
  return control;
}

// The order of the tests matters: a child dialog keeps its place in the parent even with
// DS_CENTER, and DS_CENTER wins over the parent's position. Otherwise the place counts from the
// parent's client area, unless DS_ABSALIGN makes it a screen position.
POINT DialogPosition(const DialogTemplate& t, BaseUnits units, HWND parent, int width, int height) {
  RECT mapped = MapUnits(units, t.x, t.y, 0, 0);
  POINT position = {mapped.left, mapped.top};
  if (t.style & WS_CHILD) return position;
  if (t.style & DS_CENTER)
    return {(GetSystemMetrics(SM_CXSCREEN) - width) / 2,
            (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
  if (parent && !(t.style & DS_ABSALIGN)) ClientToScreen(parent, &position);
  return position;
}

HWND CreateDialogWindow(HINSTANCE instance, const DialogTemplate& t, UINT templateId, HWND parent,
                        DLGPROC proc) {
  BaseUnits units = UnitsFor(t.style);
  // What the platform adds to every dialog: the three-dimensional look, and
  // a parent whose controls take part in the tab order.
  DWORD style = (t.style & ~WS_VISIBLE) | WS_CLIPSIBLINGS | DS_3DLOOK;
  DWORD exStyle = t.exStyle | WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE |
                  (t.style & DS_MODALFRAME ? WS_EX_DLGMODALFRAME : 0) |
                  (t.style & DS_CONTEXTHELP ? WS_EX_CONTEXTHELP : 0);
  RECT frame = MapUnits(units, 0, 0, t.cx, t.cy);
  // The template gives the client size, so the frame is added around it; the left and top may
  // become negative, hence the differences below.
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  int width = frame.right - frame.left, height = frame.bottom - frame.top;
  POINT at = DialogPosition(t, units, parent, width, height);
  const char* className = t.className.empty() ? "#32770" : t.className.c_str();
  HWND dialog = CreateWindowExA(exStyle, className, t.title.c_str(), style, at.x, at.y, width,
                                height, parent, nullptr, instance, nullptr);
  Window* window = FindWindowObject(dialog);
  if (!window) return nullptr;
  window->dialog = std::make_unique<DialogInfo>();
  window->dialog->templateId = templateId;
  window->dialog->baseX = units.x;
  window->dialog->baseY = units.y;
  window->helpId = t.helpId;
  // Set after creation, so the dialog procedure does not see the messages sent while the window is
  // being made.
  SetWindowLongA(dialog, DWL_DLGPROC, (LONG)(uintptr_t)proc);
  return dialog;
}

void FocusFirstControl(HWND control) {
  SetFocus(control);
  // Selects the whole text, for controls that say they can.
  if (Send(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) Send(control, EM_SETSEL, 0, -1);
}

}  // namespace

// The DialogInfo is what makes a window a dialog here; other windows give null.
Window* DialogOf(HWND handle) {
  Window* window = FindWindowObject(handle);
  return window && window->dialog ? window : nullptr;
}

HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& t, UINT templateId,
                              HWND parent, DLGPROC proc, LPARAM param) {
  HWND dialog = CreateDialogWindow(instance, t, templateId, parent, proc);
  if (!dialog) return nullptr;
  HFONT font = t.style & DS_SETFONT ? (HFONT)GetStockObject(DEFAULT_GUI_FONT) : nullptr;
  if (font) Send(dialog, WM_SETFONT, (WPARAM)font, FALSE);
  for (const DialogItem& item : t.items)
    if (!CreateControl(dialog, UnitsFor(t.style), item, font, instance)) {
      // One control that fails makes the whole dialog fail; no half-built dialog is returned.
      DestroyWindow(dialog);
      return nullptr;
    }
  // Needs all controls in place, since it searches them for the first tab stop.
  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  BOOL setFocus = (BOOL)Send(dialog, WM_INITDIALOG, (WPARAM)first, param);
  // The dialog procedure may have destroyed the dialog during WM_INITDIALOG.
  if (!IsWindow(dialog)) return nullptr;
  // A zero answer means the procedure has set the focus itself.
  if (setFocus && IsWindow(first)) FocusFirstControl(first);
  // A dialog ended during WM_INITDIALOG is never shown.
  if ((t.style & WS_VISIBLE) && !DialogOf(dialog)->dialog->ended) ShowWindow(dialog, SW_SHOW);
  return dialog;
}

bool LoadDialogTemplate(HINSTANCE instance, LPCSTR name, DialogTemplate* t) {
  HRSRC resource = FindResourceA(instance, name, RT_DIALOG);
  const BYTE* bytes = (const BYTE*)LockResource(LoadResource(instance, resource));
  // The resource's size goes along as the limit for the parser.
  return bytes && ParseDialogTemplate(bytes, SizeofResource(instance, resource), t);
}

UINT TemplateIdOfName(LPCSTR name) { return name ? TemplateIdOf(name) : 0; }

}  // namespace win32

using namespace win32;

HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc,
                               LPARAM param) {
  DialogTemplate t;
  if (!LoadDialogTemplate(instance, name, &t)) return nullptr;
  return CreateDialogFromTemplate(instance, t, TemplateIdOfName(name), parent, proc, param);
}

// A template from memory has no name, so its id is recorded as 0.
HWND Win32CreateDialogIndirect(HINSTANCE instance, const void* bytes, DWORD size, HWND parent,
                               DLGPROC proc, LPARAM param) {
  DialogTemplate t;
  if (!ParseDialogTemplate((const BYTE*)bytes, size, &t)) return nullptr;
  return CreateDialogFromTemplate(instance, t, 0, parent, proc, param);
}

BOOL WINAPI MapDialogRect(HWND handle, LPRECT rect) {
  Window* dialog = DialogOf(handle);
  if (!dialog || !rect) return FALSE;
  // The units of this very dialog, so the result matches the way its controls were placed. Each
  // edge is mapped on its own.
  int x = dialog->dialog->baseX, y = dialog->dialog->baseY;
  *rect = {MulDiv(rect->left, x, 4), MulDiv(rect->top, y, 8), MulDiv(rect->right, x, 4),
           MulDiv(rect->bottom, y, 8)};
  return TRUE;
}

// Width in the low word and height in the high word, the same 8 by 16 that UnitsFor gives without
// DS_SETFONT.
LONG WINAPI GetDialogBaseUnits(void) { return MAKELONG(8, 16); }
