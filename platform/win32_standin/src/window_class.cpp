// SPDX-License-Identifier: GPL-2.0-or-later
// Window classes: the system classes and those a program registers.
#include <strings.h>

#include "window_internal.h"

namespace win32 {

namespace {

// Keeps window classes in one process-wide vector, where a class's position also fixes its atom.
// The system classes go in before a program's own, because registration and class queries fill the
// table first. Lookup takes either an atom or a name and returns a pointer to the stored class.
// Unregistering empties a slot but does not remove it, so lookups have to expect null entries.
std::vector<std::unique_ptr<WindowClass>>& Classes() {
  static std::vector<std::unique_ptr<WindowClass>> classes;
  return classes;
}

// An atom is this base plus the slot index. The seven system classes take 0xC000 to 0xC006, so the
// first class a program registers gets 0xC007.
const WORD kFirstAtom = 0xC000;

// Win32 lets a class name a system colour as its index plus one in place of a brush handle; the
// offset keeps colour 0 distinct from a null brush.
HBRUSH SystemBrush(int colour) { return (HBRUSH)(uintptr_t)(colour + 1); }

// A negative colour leaves the background null, as the tooltip class does.
void AddSystemClass(const char* name, WNDPROC proc, UINT style, int extra, int colour) {
  auto windowClass = std::make_unique<WindowClass>();
  windowClass->name = name;
  windowClass->proc = proc;
  windowClass->style = style;
  windowClass->windowExtra = extra;
  windowClass->background = colour < 0 ? nullptr : SystemBrush(colour);
  windowClass->system = true;
  Classes().push_back(std::move(windowClass));
}

LRESULT CALLBACK DialogClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefDlgProcA(window, message, wParam, lParam);
}

}  // namespace

const WindowClass* FindWindowClass(LPCSTR name) {
  if (!name) return nullptr;
  if (IS_INTRESOURCE(name)) {
    // An atom below the base gives a negative difference, which becomes a huge size_t and fails
    // the bounds check. An emptied slot passes the check but yields null.
    size_t index = (WORD)(uintptr_t)name - kFirstAtom;
    return index < Classes().size() ? Classes()[index].get() : nullptr;
  }
  for (const auto& windowClass : Classes())
    if (windowClass && strcasecmp(windowClass->name.c_str(), name) == 0) return windowClass.get();
  return nullptr;
}

void RegisterSystemClasses() {
  // Slots are never removed, so a filled table stays non-empty and repeated calls add nothing.
  if (!Classes().empty()) return;
  AddSystemClass("Button", ButtonProc, 0, 0, COLOR_BTNFACE);
  AddSystemClass("Static", StaticProc, 0, 0, COLOR_BTNFACE);
  AddSystemClass("Edit", EditProc, CS_DBLCLKS, 0, COLOR_WINDOW);
  AddSystemClass("ListBox", ListBoxProc, CS_DBLCLKS, 0, COLOR_WINDOW);
  AddSystemClass("ComboBox", ComboBoxProc, CS_DBLCLKS, 0, COLOR_WINDOW);
  AddSystemClass("#32770", DialogClassProc, CS_DBLCLKS, DLGWINDOWEXTRA, COLOR_BTNFACE);
  AddSystemClass(TOOLTIPS_CLASSA, ToolTipProc, 0, 0, -1);
}

}  // namespace win32

using namespace win32;

ATOM WINAPI RegisterClassA(const WNDCLASSA* wndClass) {
  RegisterSystemClasses();
  // The system classes must already be in the table here, so that a program's "BUTTON" is refused
  // as a duplicate of "Button".
  if (!wndClass || !wndClass->lpfnWndProc || !wndClass->lpszClassName ||
      IS_INTRESOURCE(wndClass->lpszClassName) || FindWindowClass(wndClass->lpszClassName))
    return 0;
  if (wndClass->cbWndExtra < 0 || wndClass->cbWndExtra > 4096) return 0;
  auto windowClass = std::make_unique<WindowClass>();
  windowClass->name = wndClass->lpszClassName;
  windowClass->style = wndClass->style;
  windowClass->proc = wndClass->lpfnWndProc;
  windowClass->windowExtra = wndClass->cbWndExtra;
  windowClass->instance = wndClass->hInstance;
  windowClass->background = wndClass->hbrBackground;
  Classes().push_back(std::move(windowClass));
  // Read after the push, so the new class is the last slot: with eight entries the atom is 0xC007.
  return (ATOM)(kFirstAtom + Classes().size() - 1);
}

BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE /*instance*/) {
  const WindowClass* windowClass = FindWindowClass(name);
  if (!windowClass || windowClass->system) return FALSE;
  // Windows are matched to the class by name, ignoring case, and one live window is enough to
  // refuse.
  for (Window* window : AllWindows())
    if (strcasecmp(window->className.c_str(), windowClass->name.c_str()) == 0) return FALSE;
  // The slot stays, so the atoms of the other classes keep their meaning.
  for (auto& slot : Classes())
    if (slot.get() == windowClass) slot.reset();
  return TRUE;
}

BOOL WINAPI GetClassInfoA(HINSTANCE /*instance*/, LPCSTR name, WNDCLASSA* wndClass) {
  RegisterSystemClasses();
  const WindowClass* windowClass = FindWindowClass(name);
  if (!windowClass || !wndClass) return FALSE;
  *wndClass = {};
  wndClass->style = windowClass->style;
  wndClass->lpfnWndProc = windowClass->proc;
  wndClass->cbWndExtra = windowClass->windowExtra;
  wndClass->hInstance = windowClass->instance;
  wndClass->hbrBackground = windowClass->background;
  // Points into the stored class, not at a copy, so it is valid only until the class is
  // unregistered. Growth of the table does not move it, since each class is a separate heap
  // object.
  wndClass->lpszClassName = windowClass->name.c_str();
  return TRUE;
}
