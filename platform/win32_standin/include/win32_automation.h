// SPDX-License-Identifier: GPL-2.0-or-later
// Driving the headless window system as a user would, for tests and for
// command-line programs that run a program's dialogs.
//
// A modal loop cannot be driven from outside while it runs, so the driving is
// a script: a queue of steps, each waiting for a dialog made from a given
// template. Whenever a message loop finds nothing to do (GetMessage with an
// empty queue and nothing to paint), the front step runs if the active dialog
// (the newest visible, enabled dialog not yet ended) comes from its template.
// A step gives input, which is posted like real input and processed by the
// program's own loop after the step returns, and reads what it needs. Any
// later step sees the result of the input of the earlier ones.
//
// A dialog that is idle while the front step waits for another template (or
// no step is left) has nobody to answer it: it is cancelled as with the
// Escape key and noted in the unattended count; if it is still open at the
// next idle moment, GetMessage fails (-1): nothing can come any more, and
// the loop ends without the quit it would post again after WM_QUIT.
//
// Input is refused (FALSE) for a window that is gone, hidden or disabled, or
// whose top-level window is disabled, as a user could not reach it.
#pragma once

#include "commctrl.h"

// Script. A step may add further steps; a step for any dialog (templateId 0)
// can look at Win32GetDialogTemplateId and act on whichever dialog came, for
// a dialog that may or may not appear.
typedef void (*Win32ScriptStep)(HWND dialog, void* context);
WIN32_API void Win32AddScriptStep(UINT templateId, Win32ScriptStep step, void* context);
WIN32_API void Win32ClearScript(void);
WIN32_API int Win32PendingScriptSteps(void);
// Dialogs left without a step since the last Win32ClearScript.
WIN32_API int Win32UnattendedDialogs(void);

// Dialogs.
// The template id a dialog was made from (0 for a named or in-memory one).
WIN32_API UINT Win32GetDialogTemplateId(HWND dialog);
// The newest live dialog made from the template, or null.
WIN32_API HWND Win32FindDialog(UINT templateId);

// Mouse input at client coordinates of a window, or at the middle of it.
WIN32_API BOOL Win32MoveMouse(HWND window, int x, int y);
WIN32_API BOOL Win32ClickAt(HWND window, int x, int y);
WIN32_API BOOL Win32DoubleClickAt(HWND window, int x, int y);
WIN32_API BOOL Win32RightClickAt(HWND window, int x, int y);
WIN32_API BOOL Win32Click(HWND window);
WIN32_API BOOL Win32RightClick(HWND window);

// Keyboard input to a window, which gets the focus first.
WIN32_API BOOL Win32PressKey(HWND window, UINT virtualKey);
WIN32_API BOOL Win32TypeText(HWND window, const char* text);
// F1 with the focus on the window: help for it.
WIN32_API BOOL Win32PressF1(HWND window);

// List boxes. A click on an item lands in the middle of its visible part; an
// item scrolled out of view cannot be clicked (FALSE).
WIN32_API BOOL Win32ClickListItem(HWND list, int index);
WIN32_API BOOL Win32DoubleClickListItem(HWND list, int index);
// Clicks on the horizontal scroll bar's arrows: right for columns > 0, left
// for columns < 0, one WM_HSCROLL per column, then SB_ENDSCROLL.
WIN32_API BOOL Win32ScrollColumns(HWND list, int columns);

// Combo boxes: the item is chosen with the keyboard (Home, then Down).
WIN32_API BOOL Win32SelectComboItem(HWND combo, int index);

// Reading. The text a user sees in a control: for a password edit, one mask
// character per character typed, never the text itself. Returns the length
// copied (cut to size - 1), -1 for a window that is gone.
WIN32_API int Win32GetDisplayedText(HWND window, char* buffer, int size);
// The tip a tooltip control shows now; FALSE when none shows.
WIN32_API BOOL Win32GetVisibleTip(char* buffer, int size);

// Message boxes, in the order they came.
WIN32_API int Win32MessageBoxCount(void);
// FALSE for an index out of range; text and caption are cut to their sizes.
WIN32_API BOOL Win32GetMessageBox(int index, char* text, int textSize, char* caption,
                                  int captionSize, UINT* type);
WIN32_API void Win32ClearMessageBoxes(void);

// Writes the window's client surface, with its visible children drawn over
// it, as an 8-bit RGB PNG file.
WIN32_API BOOL Win32SaveWindowPng(HWND window, const char* path);
