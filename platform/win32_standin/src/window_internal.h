// SPDX-License-Identifier: GPL-2.0-or-later
// Windows as the window system, the dialogs and the controls see them.
#pragma once

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "gdi_internal.h"
#include "win32_automation.h"
#include "windows.h"

namespace win32 {

// What a control keeps beyond the window itself.
struct ControlData {
  virtual ~ControlData() = default;
};

struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int windowExtra = 0;
  HINSTANCE instance = nullptr;
  HBRUSH background = nullptr;
  bool system = false;
};

struct DialogInfo {
  UINT templateId = 0;
  int baseX = 8;   // pixels per four horizontal dialog units
  int baseY = 16;  // pixels per eight vertical dialog units
  bool ended = false;
  INT_PTR result = 0;
  int defaultId = 0;
  bool cancelledUnattended = false;
};

struct Window {
  HWND handle = nullptr;
  std::string className;
  UINT classStyle = 0;
  HBRUSH background = nullptr;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;  // children only
  HWND owner = nullptr;   // top-level windows only
  int id = 0;
  std::string text;
  RECT rect = {0, 0, 0, 0};  // in the parent's client area, or on the screen
  bool horizontalBar = false;
  bool verticalBar = false;
  std::vector<BYTE> extra;
  LONG userData = 0;
  DWORD helpId = 0;
  HFONT font = nullptr;
  Bitmap surface;
  RECT update = {0, 0, 0, 0};
  bool erase = false;
  bool dying = false;   // DestroyWindow has begun
  uint64_t serial = 0;  // creation order
  std::vector<HWND> children;
  std::unique_ptr<ControlData> control;
  std::unique_ptr<DialogInfo> dialog;
};

// Window table.
Window* FindWindowObject(HWND handle);
// Every live window in creation order.
std::vector<Window*> AllWindows();
bool IsChildStyle(const Window* window);
HWND TopLevelOf(HWND handle);
// True when the window and every ancestor are visible.
bool IsShown(const Window* window);
bool IsEnabledToUser(const Window* window);
// Message dispatch keeps destroyed windows in memory until no window
// procedure runs any more, so a procedure may destroy its own window.
void EnterDispatch();
void LeaveDispatch();

// Classes.
const WindowClass* FindWindowClass(LPCSTR name);
void RegisterSystemClasses();

// Geometry.
RECT NonClientInsets(const Window* window);
SIZE ClientSize(const Window* window);
// Resizes the surface to the client area and marks all of it for painting;
// false when the size stayed. ClientAreaChanged also sends WM_SIZE.
bool ResizeSurface(Window* window);
void ClientAreaChanged(Window* window);
// The client area's top-left corner on the screen.
POINT ClientOrigin(const Window* window);
// The cursor, moved by the automation.
void SetCursorPoint(POINT screenPoint);

// Painting.
void InvalidateAll(Window* window);
// The next window that needs painting among those matching filter (null
// matches every window), or null.
HWND NextWindowToPaint(HWND filter);

// Messages.
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Drops the queued messages of a window that is being destroyed.
void PurgeMessages(HWND window);
void NotifyParent(HWND control, WORD code);
// Called by GetMessage with an empty queue: runs a script step or cancels an
// unattended dialog. False when nothing was done.
bool RunIdleStep();

// Dialogs.
Window* DialogOf(HWND handle);
bool IsPushButton(const Window* window);
// The newest dialog that is shown, enabled to the user and not ended.
HWND ActiveDialog();

// Control procedures.
LRESULT CALLBACK ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ComboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ToolTipProc(HWND, UINT, WPARAM, LPARAM);

// What a user sees in an edit: the mask for a password edit. False when the
// window is no edit.
bool EditDisplayedText(HWND edit, std::string* text);
// The tip shown by a tooltip control. False when it shows none.
bool ToolTipShownText(HWND toolTip, std::string* text);

// Narrow text for the A functions: a character beyond 8 bits becomes '?'.
char NarrowChar(uint16_t c);
// Copies text into buffer, cut to size - 1 characters and terminated; returns
// the number copied.
int CopyText(const std::string& text, char* buffer, int size);

}  // namespace win32
