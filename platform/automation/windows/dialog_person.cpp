// SPDX-License-Identifier: GPL-2.0-or-later
// The person over real Win32: the steps' thread finds the dialogs of the
// thread that started it and gives them the window messages of real input.
// Clicks and keys are posted, as a mouse's and a keyboard's are, so that the
// dialog's loop sees them as it sees a person's (Enter, Escape and Tab as a
// dialog's keys); a marker posted behind them tells when the loop has taken
// them. What reads a control is sent, and answered before the send returns.
#include <atomic>
#include <thread>

#include "automation/dialog_person.h"

namespace {

// The text control of a message box.
constexpr int kMessageBoxText = 0xFFFF;

bool IsShownDialog(HWND window) {
  char name[16] = "";
  GetClassNameA(window, name, sizeof name);
  return lstrcmpA(name, "#32770") == 0 && IsWindowVisible(window);
}

BOOL CALLBACK MatchDialog(HWND window, LPARAM found) {
  if (!IsShownDialog(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// A dialog of the thread that shows.
HWND ShownDialog(DWORD thread) {
  HWND found = nullptr;
  EnumThreadWindows(thread, MatchDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

bool IsPasswordEdit(HWND window) {
  char name[16] = "";
  GetClassNameA(window, name, sizeof name);
  return lstrcmpiA(name, "Edit") == 0 && (GetWindowLongA(window, GWL_STYLE) & ES_PASSWORD);
}

POINT Middle(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  return {(client.left + client.right) / 2, (client.top + client.bottom) / 2};
}

}  // namespace

class DialogPerson::Form {
 public:
  Form(Steps steps, DialogPerson* person) : steps_(std::move(steps)), person_(person) {}

  void Start() {
    owner = GetCurrentThreadId();
    stopping = false;
    hook_ = SetWindowsHookExA(WH_GETMESSAGE, SeeMessage, nullptr, owner);
    thread_ = std::thread([this] { steps_(*person_); });
  }

  // On the owner's thread.
  void Stop() {
    stopping = true;
    if (thread_.joinable()) thread_.join();
    DropMarkers();
    if (hook_) UnhookWindowsHookEx(hook_);
    hook_ = nullptr;
  }

  // Waits until the owner's loop has taken every message posted to it
  // before; false when Stop came first.
  bool Settle() {
    const long marker = ++posted_;
    PostThreadMessageA(owner, MarkerMessage(), reinterpret_cast<WPARAM>(this), marker);
    while (!stopping) {
      if (taken_ >= marker) return true;
      Sleep(1);
    }
    return false;
  }

  DWORD owner = 0;
  std::atomic<bool> stopping{false};
  HWND last = nullptr;  // the dialog NextDialog returned last

 private:
  static UINT MarkerMessage() {
    static const UINT message = RegisterWindowMessageA("DialogPersonMarker");
    return message;
  }

  // A key that ends a dialog ends its loop before the loop takes the marker
  // behind it. Taken later, under the hook of a person started after this
  // one, the marker would name this person, gone by then. A quit comes
  // whatever the filter says, and is posted again for the owner's loop.
  void DropMarkers() {
    MSG message;
    bool quit = false;
    int exitCode = 0;
    while (PeekMessageA(&message, nullptr, MarkerMessage(), MarkerMessage(), PM_REMOVE)) {
      if (message.message != WM_QUIT) continue;
      quit = true;
      exitCode = static_cast<int>(message.wParam);
    }
    if (quit) PostQuitMessage(exitCode);
  }

  // On the owner's thread, for each message its loop takes.
  static LRESULT CALLBACK SeeMessage(int code, WPARAM wParam, LPARAM lParam) {
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && !message->hwnd &&
        message->message == MarkerMessage())
      reinterpret_cast<Form*>(message->wParam)->taken_ = static_cast<long>(message->lParam);
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  Steps steps_;
  DialogPerson* person_;
  std::thread thread_;
  HHOOK hook_ = nullptr;
  std::atomic<long> posted_{0};
  std::atomic<long> taken_{0};
};

DialogPerson::DialogPerson(Steps steps) : form_(std::make_unique<Form>(std::move(steps), this)) {}

DialogPerson::~DialogPerson() { Stop(); }

void DialogPerson::Start() { form_->Start(); }

void DialogPerson::Stop() { form_->Stop(); }

// The person looks every millisecond: looking every 10 ms added about
// 0.2 s to each placement through a dialog.
HWND DialogPerson::NextDialog() {
  HWND last = form_->last;
  while (!form_->stopping) {
    HWND dialog = ShownDialog(form_->owner);
    if (dialog && dialog != last) return form_->last = dialog;
    Sleep(1);
  }
  return nullptr;
}

bool DialogPerson::Running() const { return !form_->stopping; }

bool DialogPerson::WaitUntil(const std::function<bool()>& done, int limitMs) {
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    if (done()) return true;
    if (GetTickCount64() - start >= static_cast<ULONGLONG>(limitMs) || form_->stopping)
      return false;
    Sleep(1);
  }
}

bool DialogPerson::Act(const std::function<void()>& work) {
  if (form_->stopping) return false;
  work();
  return true;
}

// The mouse's messages, posted as a mouse's are, so that they reach the
// window through its thread's loop; the call returns once the loop has
// taken them.
namespace {

// The mouse moved to at, then the left button pressed and let go once, or
// twice as a double-click.
void PostClicks(HWND window, POINT at, bool twice) {
  LPARAM where = MAKELPARAM(at.x, at.y);
  PostMessageA(window, WM_MOUSEMOVE, 0, where);
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
  PostMessageA(window, WM_LBUTTONUP, 0, where);
  if (!twice) return;
  PostMessageA(window, WM_LBUTTONDBLCLK, MK_LBUTTON, where);
  PostMessageA(window, WM_LBUTTONUP, 0, where);
}

}  // namespace

bool DialogPerson::ClickAt(HWND window, POINT at) {
  if (!IsWindow(window)) return false;
  PostClicks(window, at, false);
  return form_->Settle();
}

bool DialogPerson::DoubleClickAt(HWND window, POINT at) {
  if (!IsWindow(window)) return false;
  PostClicks(window, at, true);
  return form_->Settle();
}

bool DialogPerson::Click(HWND window) { return ClickAt(window, Middle(window)); }

bool DialogPerson::PressKey(HWND window, UINT virtualKey) {
  if (!IsWindow(window)) return false;
  PostMessageA(window, WM_KEYDOWN, virtualKey, 1);
  PostMessageA(window, WM_KEYUP, virtualKey, 0xC0000001);
  return form_->Settle();
}

bool DialogPerson::TypeText(HWND edit, const char* text) {
  if (!IsWindow(edit)) return false;
  for (const char* c = text; *c; ++c)
    SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(*c), 1);
  return true;
}

bool DialogPerson::ScrollColumns(HWND list, int columns) {
  if (!IsWindow(list)) return false;
  for (; columns != 0; columns += columns > 0 ? -1 : 1)
    SendMessageA(list, WM_HSCROLL, columns > 0 ? SB_LINERIGHT : SB_LINELEFT, 0);
  SendMessageA(list, WM_HSCROLL, SB_ENDSCROLL, 0);
  return true;
}

bool DialogPerson::ScrollTo(HWND list, int position) {
  if (!IsWindow(list)) return false;
  SendMessageA(list, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position), 0);
  SendMessageA(list, WM_HSCROLL, SB_ENDSCROLL, 0);
  return true;
}

bool DialogPerson::Close(HWND window) { return PostMessageA(window, WM_CLOSE, 0, 0) != 0; }

LRESULT DialogPerson::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(window, message, wParam, lParam);
}

// A password edit answers its own process's WM_GETTEXT with the password
// itself; a person sees one mask character per character.
std::string DialogPerson::Text(HWND window) {
  if (IsPasswordEdit(window)) {
    char mask = static_cast<char>(SendMessageA(window, EM_GETPASSWORDCHAR, 0, 0));
    if (mask <= 0) mask = '*';
    return std::string(static_cast<size_t>(GetWindowTextLengthA(window)), mask);
  }
  char text[512] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string DialogPerson::MessageBoxText(HWND box) {
  char text[512] = "";
  GetDlgItemTextA(box, kMessageBoxText, text, sizeof text);
  return text;
}

HWND DialogPerson::FirstButton(HWND box) {
  if (!GetDlgItem(box, kMessageBoxText)) return nullptr;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[16] = "";
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, "Button") == 0) return child;
  }
  return nullptr;
}
