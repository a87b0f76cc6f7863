// SPDX-License-Identifier: GPL-2.0-or-later
// The person over the stand-in's window system. Its windows belong to the
// thread that shows the dialogs, so every action is handed to that thread:
// a step of the automation script takes the person's pending action when the
// dialog's loop is idle, runs it there and returns, so that the loop handles
// the input the action posted before the next action runs.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "automation/dialog_person.h"
#include "win32_automation.h"

// An action tried at an idle moment of the active dialog; false to be tried
// again at the next one.
using Action = std::function<bool(HWND dialog)>;

class DialogPerson::Form {
 public:
  Form(Steps steps, DialogPerson* person) : steps_(std::move(steps)), person_(person) {}

  void Start() {
    stopping_ = finished_ = false;
    Win32AddScriptStep(0, OnIdle, this);
    thread_ = std::thread([this] {
      steps_(*person_);
      std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
      changed_.notify_all();
    });
  }

  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      changed_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
    Win32ClearScript();
  }

  // On the person's thread: hands action to the dialog's loop and waits
  // until it has run, or for Stop.
  bool Run(Action action) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (stopping_) return false;
    pending_ = std::move(action);
    changed_.notify_all();
    changed_.wait(lock, [&] { return !pending_ || stopping_; });
    bool ran = !pending_;
    pending_ = nullptr;
    return ran;
  }

  bool Stopping() {
    std::lock_guard<std::mutex> lock(mutex_);
    return stopping_;
  }

  HWND last = nullptr;  // the dialog NextDialog returned last

 private:
  // On the dialog's thread, whenever its loop is idle: waits for the
  // person's next action and runs it. Once the steps have ended nobody is
  // left, and a dialog that comes then is cancelled as the script cancels
  // any dialog nobody answers.
  static void OnIdle(HWND dialog, void* context) {
    Form* form = static_cast<Form*>(context);
    bool done;
    {
      std::unique_lock<std::mutex> lock(form->mutex_);
      form->changed_.wait(lock,
                          [&] { return form->pending_ || form->finished_ || form->stopping_; });
      if (!form->pending_) return;
      done = form->pending_(dialog);
      if (done) {
        form->pending_ = nullptr;
        form->changed_.notify_all();
      }
    }
    Win32AddScriptStep(0, OnIdle, form);
    // An action that waits for a change gives the loop a moment first.
    if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  Steps steps_;
  DialogPerson* person_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  Action pending_;
  bool stopping_ = false;
  bool finished_ = false;
};

DialogPerson::DialogPerson(Steps steps) : form_(std::make_unique<Form>(std::move(steps), this)) {}

DialogPerson::~DialogPerson() { Stop(); }

void DialogPerson::Start() { form_->Start(); }

void DialogPerson::Stop() { form_->Stop(); }

bool DialogPerson::Running() const { return !form_->Stopping(); }

HWND DialogPerson::NextDialog() {
  HWND found = nullptr;
  HWND last = form_->last;
  bool ran = form_->Run([&](HWND dialog) {
    // The active dialog is one that shows; a handle is never given twice.
    if (dialog == last) return false;
    found = dialog;
    return true;
  });
  if (ran) form_->last = found;
  return ran ? found : nullptr;
}

bool DialogPerson::WaitUntil(const std::function<bool()>& done, int limitMs) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  bool held = false;
  form_->Run([&](HWND) {
    held = done();
    return held || std::chrono::steady_clock::now() >= end;
  });
  return held;
}

bool DialogPerson::Act(const std::function<void()>& work) {
  return form_->Run([&](HWND) {
    work();
    return true;
  });
}

namespace {

// One action of input through the stand-in's own automation calls, which
// post the input as a user's would.
bool Input(DialogPerson& person, const std::function<BOOL()>& give) {
  BOOL given = FALSE;
  return person.Act([&] { given = give(); }) && given;
}

}  // namespace

bool DialogPerson::Click(HWND window) {
  return Input(*this, [&] { return Win32Click(window); });
}

bool DialogPerson::ClickAt(HWND window, POINT at) {
  return Input(*this, [&] { return Win32ClickAt(window, at.x, at.y); });
}

bool DialogPerson::DoubleClickAt(HWND window, POINT at) {
  return Input(*this, [&] { return Win32DoubleClickAt(window, at.x, at.y); });
}

bool DialogPerson::PressKey(HWND window, UINT virtualKey) {
  return Input(*this, [&] { return Win32PressKey(window, virtualKey); });
}

bool DialogPerson::TypeText(HWND edit, const char* text) {
  return Input(*this, [&] { return Win32TypeText(edit, text); });
}

bool DialogPerson::ScrollColumns(HWND list, int columns) {
  return Input(*this, [&] { return Win32ScrollColumns(list, columns); });
}

bool DialogPerson::ScrollTo(HWND list, int position) {
  return Input(*this, [&] {
    if (!IsWindow(list)) return FALSE;
    PostMessageA(list, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position), 0);
    PostMessageA(list, WM_HSCROLL, SB_ENDSCROLL, 0);
    return TRUE;
  });
}

bool DialogPerson::Close(HWND window) {
  return Input(*this, [&] { return PostMessageA(window, WM_CLOSE, 0, 0); });
}

LRESULT DialogPerson::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  Act([&] { result = SendMessageA(window, message, wParam, lParam); });
  return result;
}

std::string DialogPerson::Text(HWND window) {
  char text[512] = "";
  Act([&] { Win32GetDisplayedText(window, text, sizeof text); });
  return text;
}

// The stand-in's message boxes never come as dialogs.
std::string DialogPerson::MessageBoxText(HWND) { return ""; }

HWND DialogPerson::FirstButton(HWND) { return nullptr; }
