/*
 * A second thread polls the windows of the constructing thread, because that thread does not get
 * past its call until the box is answered. A box is recorded in texts first and clicked
 * afterwards, so once the call has returned the box is already counted. The lock guards texts
 * alone; stop is atomic and ends both loops of Run, which lets the destructor join.
 */
#include "message_boxes.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform_win32.h"

namespace {

// The text control of a message box.
constexpr int kMessageBoxText = 0xFFFF;

// Other dialogs share the class #32770, so the window must also have the text control. FALSE ends
// the enumeration at the first match; without a match the caller's handle stays null.
BOOL CALLBACK MatchMessageBox(HWND window, LPARAM found) {
  char name[16] = "";
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpA(name, "#32770") != 0 || !IsWindowVisible(window) ||
      !GetDlgItem(window, kMessageBoxText))
    return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

HWND FirstButton(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[16] = "";
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, "Button") == 0) return child;
  }
  return nullptr;
}

}  // namespace

struct MessageBoxes::Watch {
  DWORD owner = GetCurrentThreadId();
  std::atomic<bool> stop{false};
  mutable std::mutex lock;
  std::vector<std::string> texts;
  std::thread thread;

  // After the click it waits until the box is gone, or the next pass would record the same box
  // twice.
  void Run() {
    while (!stop) {
      HWND box = nullptr;
      EnumThreadWindows(owner, MatchMessageBox, reinterpret_cast<LPARAM>(&box));
      if (!box) {
        Sleep(5);
        continue;
      }
      char text[512] = "";
      GetDlgItemTextA(box, kMessageBoxText, text, sizeof text);
      {
        std::lock_guard<std::mutex> held(lock);
        texts.push_back(text);
      }
      // What a click on the button sends.
      HWND button = FirstButton(box);
      if (button)
        SendMessageA(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
      while (!stop && IsWindow(box) && IsWindowVisible(box)) Sleep(5);
    }
  }
};

MessageBoxes::MessageBoxes() : watch_(std::make_unique<Watch>()) {
  // Started only once watch_ is set, since Run is reached through it.
  watch_->thread = std::thread([this] { watch_->Run(); });
}

MessageBoxes::~MessageBoxes() {
  watch_->stop = true;
  watch_->thread.join();
}

int MessageBoxes::Count() const {
  std::lock_guard<std::mutex> held(watch_->lock);
  return int(watch_->texts.size());
}

std::string MessageBoxes::Text(int index) const {
  std::lock_guard<std::mutex> held(watch_->lock);
  return index >= 0 && index < int(watch_->texts.size()) ? watch_->texts[index] : "";
}
