// SPDX-License-Identifier: GPL-2.0-or-later
// Sending, posting and retrieving messages: one queue for the one thread the
// window system runs on.
#include <deque>

#include "window_internal.h"

namespace win32 {

namespace {

// Holds posted messages in order, with quitting kept apart as a flag and WM_PAINT made on demand
// from the windows' update areas. Retrieval tries posted messages, then quit, then painting, so a
// window is painted only when no matching posted message waits. Sent messages bypass the queue and
// call the window procedure at once. The time stamp is a counter that grows with each message
// made, not a clock.
struct Queue {
  std::deque<MSG> messages;
  bool quit = false;
  int quitCode = 0;
  DWORD time = 0;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

// Climbs from the message's window through its parents, so a filter also accepts messages for
// descendants. Owners are not followed.
bool IsWithin(HWND filter, HWND handle) {
  if (!filter) return true;
  for (Window* window = FindWindowObject(handle); window;
       window = IsChildStyle(window) ? FindWindowObject(window->parent) : nullptr)
    if (window->handle == filter) return true;
  return false;
}

// First and last both zero mean no filtering, as in the Win32 calls.
bool InRange(UINT message, UINT first, UINT last) {
  return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool TakePosted(LPMSG msg, HWND filter, UINT first, UINT last, bool remove) {
  auto& messages = TheQueue().messages;
  for (auto it = messages.begin(); it != messages.end(); ++it) {
    // A message without a window is returned only when no window filter is given. Skipped messages
    // keep their place in the queue.
    if (!InRange(it->message, first, last) || (it->hwnd && !IsWithin(filter, it->hwnd)) ||
        (!it->hwnd && filter))
      continue;
    *msg = *it;
    // Erasing invalidates the iterator, so the loop must be left right after it.
    if (remove) messages.erase(it);
    return true;
  }
  return false;
}

MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg = {window, message, wParam, lParam, ++TheQueue().time, {0, 0}};
  GetCursorPos(&msg.pt);
  return msg;
}

bool TakeQuit(LPMSG msg) {
  Queue& queue = TheQueue();
  if (!queue.quit) return false;
  // Cleared here so that one PostQuitMessage ends one message loop, not the next one as well.
  queue.quit = false;
  *msg = MakeMessage(nullptr, WM_QUIT, (WPARAM)queue.quitCode, 0);
  return true;
}

// The update area is left untouched, so the same window is reported again until something
// validates it.
bool TakePaint(LPMSG msg, HWND filter, UINT first, UINT last) {
  if (!InRange(WM_PAINT, first, last)) return false;
  HWND window = NextWindowToPaint(filter);
  if (!window) return false;
  *msg = MakeMessage(window, WM_PAINT, 0, 0);
  return true;
}

}  // namespace

LRESULT Send(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(handle);
  if (!window || !window->proc) return 0;
  // The window object is not used after the call, since the procedure may destroy its window.
  WNDPROC proc = window->proc;
  EnterDispatch();
  LRESULT result = proc(handle, message, wParam, lParam);
  LeaveDispatch();
  return result;
}

void PurgeMessages(HWND handle) {
  auto& messages = TheQueue().messages;
  for (auto it = messages.begin(); it != messages.end();)
    it = it->hwnd == handle ? messages.erase(it) : it + 1;
}

// The parent handles WM_COMMAND before this returns and may destroy the control, so a caller
// should look the control up again before using it.
void NotifyParent(HWND control, WORD code) {
  Window* window = FindWindowObject(control);
  if (!window || !IsChildStyle(window)) return;
  Send(window->parent, WM_COMMAND, MAKEWPARAM(window->id, code), (LPARAM)control);
}

}  // namespace win32

using namespace win32;

LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Send(window, message, wParam, lParam);
}

LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam,
                                   LPARAM lParam) {
  return Send(GetDlgItem(dialog, id), message, wParam, lParam);
}

LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam,
                               LPARAM lParam) {
  if (!proc) return 0;
  // A procedure called directly can destroy its window just as one reached through Send, so it
  // needs the same bracket.
  EnterDispatch();
  LRESULT result = proc(window, message, wParam, lParam);
  LeaveDispatch();
  return result;
}

BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null window is accepted and queues a message that belongs to no window.
  if (window && !IsWindow(window)) return FALSE;
  TheQueue().messages.push_back(MakeMessage(window, message, wParam, lParam));
  return TRUE;
}

// Messages already posted are still delivered before WM_QUIT, and a second call replaces the exit
// code.
void WINAPI PostQuitMessage(int exitCode) {
  TheQueue().quit = true;
  TheQueue().quitCode = exitCode;
}

BOOL WINAPI GetMessageA(LPMSG msg, HWND window, UINT first, UINT last) {
  if (!msg) return -1;
  // Each idle step may post, quit or invalidate, so all sources are tried again from the top.
  for (;;) {
    if (TakePosted(msg, window, first, last, true)) return TRUE;
    if (TakeQuit(msg)) return FALSE;
    if (TakePaint(msg, window, first, last)) return TRUE;
    // Nothing can come any more: a failure, where Windows would wait.
    if (!RunIdleStep()) {
      *msg = MakeMessage(nullptr, WM_NULL, 0, 0);
      // The message was set to WM_NULL without a window, which DispatchMessageA ignores. The -1
      // counts as true in a loop that tests only for zero.
      return -1;
    }
  }
}

BOOL WINAPI PeekMessageA(LPMSG msg, HWND window, UINT first, UINT last, UINT remove) {
  if (!msg) return FALSE;
  if (TakePosted(msg, window, first, last, (remove & PM_REMOVE) != 0)) return TRUE;
  // TakeQuit would clear the flag, so it is not used: a peek without PM_REMOVE must leave the quit
  // pending.
  if (TheQueue().quit) {
    *msg = MakeMessage(nullptr, WM_QUIT, (WPARAM)TheQueue().quitCode, 0);
    if (remove & PM_REMOVE) TheQueue().quit = false;
    return TRUE;
  }
  return TakePaint(msg, window, first, last);
}

// Characters come as WM_CHAR from the input itself, so nothing is translated.
BOOL WINAPI TranslateMessage(const MSG* /*msg*/) { return FALSE; }

// A WM_PAINT whose procedure left the update area as it was (no BeginPaint)
// validates the window, so that it is not painted again and again.
LRESULT WINAPI DispatchMessageA(const MSG* msg) {
  if (!msg || !msg->hwnd) return 0;
  RECT before = {0, 0, 0, 0};
  // Recorded before the procedure runs, to compare with what it leaves behind.
  bool paint = msg->message == WM_PAINT && GetUpdateRect(msg->hwnd, &before, FALSE);
  LRESULT result = Send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  RECT after = {0, 0, 0, 0};
  if (paint && GetUpdateRect(msg->hwnd, &after, FALSE) && after.left == before.left &&
      after.top == before.top && after.right == before.right && after.bottom == before.bottom)
    ValidateRect(msg->hwnd, nullptr);
  return result;
}
