// SPDX-License-Identifier: GPL-2.0-or-later
// The table of windows: creation and destruction, parents and owners, window
// words, texts and help ids.
#include <string.h>

#include <algorithm>

#include "handle_table.h"
#include "window_internal.h"

namespace win32 {

namespace {

HandleTable<Window>& Windows() {
  static HandleTable<Window> windows;
  return windows;
}

// Creation order of the live windows.
std::vector<Window*>& Order() {
  static std::vector<Window*> order;
  return order;
}

// Destroyed windows wait here while a window procedure may still run.
std::vector<std::unique_ptr<Window>>& Graveyard() {
  static std::vector<std::unique_ptr<Window>> graveyard;
  return graveyard;
}

// Counts nested EnterDispatch calls. While it is above zero, destroyed windows stay in memory, so
// pointers held further up the call stack remain usable.
int g_dispatchDepth = 0;
// Starts at 1 and only grows, so the first window gets handle 0x10000 + 4 * 1 = 0x10004.
uint64_t g_nextSerial = 1;
// Window handles count up from here in steps of four, as Windows' do.
constexpr uintptr_t kFirstWindowHandle = 0x10000;

void Bury(std::unique_ptr<Window> window) { Graveyard().push_back(std::move(window)); }

// Takes the window out of its parent's children, the creation order, the message queue and the
// table. The object itself moves to the graveyard instead of being freed, because callers up the
// stack may still hold its pointer.
void Unlink(Window* window) {
  if (Window* parent = FindWindowObject(window->parent)) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window->handle), siblings.end());
  }
  auto& order = Order();
  order.erase(std::remove(order.begin(), order.end(), window), order.end());
  PurgeMessages(window->handle);
  Bury(Windows().Remove(window->handle));
}

// AllWindows returns a copy, so each DestroyWindow may erase from the real list during the loop. A
// window that went down with an earlier one is still readable in the graveyard, and destroying it
// again does nothing. This relies on the caller having entered a dispatch.
void DestroyOwnedWindows(HWND owner) {
  for (Window* window : AllWindows())
    if (window->owner == owner) DestroyWindow(window->handle);
}

// A window is not its own descendant, so DestroyWindow compares the focus with the handle
// separately. The walk ends at the first window without WS_CHILD; owned windows therefore do not
// count.
bool IsDescendant(HWND ancestor, HWND handle) {
  for (Window* window = FindWindowObject(handle); window && IsChildStyle(window);
       window = FindWindowObject(window->parent))
    if (window->parent == ancestor) return true;
  return false;
}

std::unique_ptr<Window> NewWindow(const WindowClass& windowClass, DWORD exStyle, DWORD style,
                                  HWND parent, HMENU menu, HINSTANCE instance) {
  auto window = std::make_unique<Window>();
  window->className = windowClass.name;
  window->classStyle = windowClass.style;
  window->background = windowClass.background;
  window->proc = windowClass.proc;
  window->instance = instance;
  window->style = style;
  window->exStyle = exStyle;
  // For a child the menu argument carries the control id. Otherwise the parent argument names an
  // owner, which is raised to its top-level window: a dialog opened from a button belongs to the
  // button's frame.
  if (style & WS_CHILD) {
    window->parent = parent;
    window->id = (int)(uintptr_t)menu;
  } else {
    window->owner = parent ? TopLevelOf(parent) : nullptr;
  }
  window->horizontalBar = (style & WS_HSCROLL) != 0;
  window->verticalBar = (style & WS_VSCROLL) != 0;
  // The extra bytes start as zero; a negative count gives none.
  window->extra.assign(windowClass.windowExtra > 0 ? (size_t)windowClass.windowExtra : 0, 0);
  window->serial = g_nextSerial++;
  return window;
}

// Limits a side to 0..kMaxBitmapSide, so -5 becomes 0.
int ClampSize(int size) { return size < 0 ? 0 : size > kMaxBitmapSide ? kMaxBitmapSide : size; }

}  // namespace

Window* FindWindowObject(HWND handle) { return Windows().Find(handle); }

std::vector<Window*> AllWindows() { return Order(); }

bool IsChildStyle(const Window* window) { return (window->style & WS_CHILD) != 0; }

// Climbs only while WS_CHILD is set. If a parent can't be found, the last window reached is the
// answer; an unknown handle gives null.
HWND TopLevelOf(HWND handle) {
  Window* window = FindWindowObject(handle);
  while (window && IsChildStyle(window)) {
    Window* parent = FindWindowObject(window->parent);
    if (!parent) break;
    window = parent;
  }
  return window ? window->handle : nullptr;
}

// A window is shown only if it and each parent above it have WS_VISIBLE; owners are not asked.
// Null counts as shown, so callers check the pointer first.
bool IsShown(const Window* window) {
  for (; window; window = IsChildStyle(window) ? FindWindowObject(window->parent) : nullptr)
    if (!(window->style & WS_VISIBLE)) return false;
  return true;
}

bool IsEnabledToUser(const Window* window) {
  for (; window; window = IsChildStyle(window) ? FindWindowObject(window->parent) : nullptr)
    if (window->style & WS_DISABLED) return false;
  return true;
}

void EnterDispatch() { g_dispatchDepth++; }

// Only the outermost call frees the graveyard: going from depth 2 to 1 keeps it, going from 1 to 0
// clears it. Window pointers taken during the dispatch must not be used afterwards.
void LeaveDispatch() {
  if (--g_dispatchDepth == 0) Graveyard().clear();
}

}  // namespace win32

using namespace win32;

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x,
                            int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE instance, LPVOID param) {
  RegisterSystemClasses();
  const WindowClass* windowClass = FindWindowClass(className);
  if (!windowClass) return nullptr;
  if (parent && !FindWindowObject(parent)) return nullptr;
  if ((style & WS_CHILD) && !parent) return nullptr;
  std::unique_ptr<Window> owned = NewWindow(*windowClass, exStyle, style, parent, menu, instance);
  // Clamping comes before the rectangle is built, so right and bottom never lie before left and
  // top: x = 10 with width -5 gives right = 10, an empty window.
  width = ClampSize(width);
  height = ClampSize(height);
  owned->rect = {x, y, x + width, y + height};
  // A handle of its own, never given again, as Windows gives: the address of
  // a window destroyed before may well be the new one's, and whoever still
  // holds the old handle must find it gone rather than find this window.
  HWND handle = (HWND)(uintptr_t)(kFirstWindowHandle + 4 * owned->serial);
  // The table takes ownership here; the raw pointer is for use in this function and in the
  // creation order.
  Window* window = Windows().Add(handle, std::move(owned));
  window->handle = handle;
  Order().push_back(window);
  if (Window* parentWindow = FindWindowObject(window->parent))
    parentWindow->children.push_back(window->handle);
  ResizeSurface(window);

  // Keeps the object in memory if the procedure destroys the window during its creation messages.
  EnterDispatch();
  CREATESTRUCTA create = {param, instance, menu,        parent, height,    width,
                          y,     x,        (LONG)style, title,  className, exStyle};
  // A zero answer to WM_NCCREATE skips WM_CREATE; -1 from WM_CREATE refuses as well. Either way
  // the window is already linked, so it has to be taken down through DestroyWindow.
  bool created = Send(handle, WM_NCCREATE, 0, (LPARAM)&create) &&
                 Send(handle, WM_CREATE, 0, (LPARAM)&create) != -1;
  if (!created) DestroyWindow(handle);
  LeaveDispatch();
  // A procedure can accept creation and still have destroyed its window, so the handle is looked
  // up again.
  return created && IsWindow(handle) ? handle : nullptr;
}

BOOL WINAPI DestroyWindow(HWND handle) {
  Window* window = FindWindowObject(handle);
  if (!window || window->dying) return FALSE;
  // Set before any message goes out: a handler that calls DestroyWindow on the same window gets
  // FALSE instead of starting a second teardown.
  window->dying = true;
  EnterDispatch();
  DestroyOwnedWindows(handle);
  HWND focus = GetFocus();
  // The focus leaves while the window is still in the table; otherwise SetFocus would find it gone
  // and send no WM_KILLFOCUS.
  if (focus == handle || IsDescendant(handle, focus)) SetFocus(nullptr);
  Send(handle, WM_DESTROY, 0, 0);
  // A copy, because each destroyed child erases its own handle from the parent's list.
  std::vector<HWND> children = window->children;
  for (HWND child : children) DestroyWindow(child);
  Send(handle, WM_NCDESTROY, 0, 0);
  // The handle stays valid through WM_NCDESTROY and is unknown from here on.
  Unlink(window);
  LeaveDispatch();
  return TRUE;
}

BOOL WINAPI IsWindow(HWND handle) { return FindWindowObject(handle) != nullptr; }

HWND WINAPI GetParent(HWND handle) {
  Window* window = FindWindowObject(handle);
  if (!window) return nullptr;
  return IsChildStyle(window) ? window->parent : window->owner;
}

HWND WINAPI GetWindow(HWND handle, UINT relation) {
  Window* window = FindWindowObject(handle);
  return window && relation == GW_OWNER ? window->owner : nullptr;
}

// Searches direct children only, in creation order, so the oldest child wins when ids repeat.
HWND WINAPI GetDlgItem(HWND dialog, int id) {
  Window* window = FindWindowObject(dialog);
  if (!window) return nullptr;
  for (HWND child : window->children)
    if (FindWindowObject(child)->id == id) return child;
  return nullptr;
}

int WINAPI GetDlgCtrlID(HWND handle) {
  Window* window = FindWindowObject(handle);
  return window && IsChildStyle(window) ? window->id : 0;
}

// Copies the word at a byte index into scratch, or returns null if it doesn't fit entirely. With 8
// extra bytes and a four-byte LONG, index 4 is the last allowed, since 5 + 4 exceeds 8. memcpy is
// used because the index need not be aligned.
static LONG* ExtraWord(Window* window, int index, LONG* scratch) {
  if (index < 0 || (size_t)index + sizeof(LONG) > window->extra.size()) return nullptr;
  memcpy(scratch, window->extra.data() + index, sizeof(LONG));
  return scratch;
}

LONG WINAPI GetWindowLongA(HWND handle, int index) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  switch (index) {
    case GWL_WNDPROC:
      return (LONG)(uintptr_t)window->proc;
    case GWL_HINSTANCE:
      return (LONG)(uintptr_t)window->instance;
    case GWL_HWNDPARENT:
      return (LONG)(uintptr_t)GetParent(handle);
    case GWL_ID:
      return window->id;
    case GWL_STYLE:
      return (LONG)window->style;
    case GWL_EXSTYLE:
      return (LONG)window->exStyle;
    case GWL_USERDATA:
      return window->userData;
  }
  LONG value = 0;
  return ExtraWord(window, index, &value) ? value : 0;
}

LONG WINAPI SetWindowLongA(HWND handle, int index, LONG value) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  // Read before the switch overwrites it. A result of 0 can mean either a previous value of 0 or a
  // refused index.
  LONG previous = GetWindowLongA(handle, index);
  switch (index) {
    case GWL_WNDPROC:
      window->proc = (WNDPROC)(uintptr_t)value;
      break;
    case GWL_ID:
      window->id = value;
      break;
    case GWL_STYLE:
      window->style = (DWORD)value;
      break;
    case GWL_EXSTYLE:
      window->exStyle = (DWORD)value;
      break;
    case GWL_USERDATA:
      window->userData = value;
      break;
    default:
      // GWL_HINSTANCE and GWL_HWNDPARENT are negative and have no case above, so they end here and
      // change nothing.
      if (index < 0 || (size_t)index + sizeof(LONG) > window->extra.size()) return 0;
      memcpy(window->extra.data() + index, &value, sizeof(LONG));
  }
  return previous;
}

BOOL WINAPI SetWindowTextA(HWND handle, LPCSTR text) {
  return IsWindow(handle) && Send(handle, WM_SETTEXT, 0, (LPARAM)(text ? text : ""));
}

int WINAPI GetWindowTextA(HWND handle, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Terminated before the message, so a procedure that writes nothing leaves an empty string.
  buffer[0] = '\0';
  return IsWindow(handle) ? (int)Send(handle, WM_GETTEXT, (WPARAM)size, (LPARAM)buffer) : 0;
}

int WINAPI GetWindowTextLengthA(HWND handle) {
  return IsWindow(handle) ? (int)Send(handle, WM_GETTEXTLENGTH, 0, 0) : 0;
}

BOOL WINAPI SetWindowContextHelpId(HWND handle, DWORD id) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  window->helpId = id;
  return TRUE;
}

DWORD WINAPI GetWindowContextHelpId(HWND handle) {
  Window* window = FindWindowObject(handle);
  return window ? window->helpId : 0;
}

int WINAPI GetClassNameA(HWND handle, LPSTR buffer, int size) {
  Window* window = FindWindowObject(handle);
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  return window ? CopyText(window->className, buffer, size) : 0;
}
