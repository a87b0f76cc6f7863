// SPDX-License-Identifier: GPL-2.0-or-later
// A person at the dialogs that the calling thread shows: the person's steps
// run on a thread of their own and act on the dialogs as a mouse and a
// keyboard would, one action at a time, each seeing what the ones before it
// did. Programs that run a filter's dialogs and the tests that check them
// drive the dialogs through it alike, on either target:
// - on Windows, the actions are the window messages of real input, posted
//   from the person's thread as a mouse and a keyboard post them, and each
//   waited for until the dialog's loop has taken it;
// - on the stand-in's headless window system, every action is handed to the
//   dialog's own message loop and runs there when the loop is idle, through
//   the stand-in's automation script; the loop waits for the person's next
//   action instead of cancelling a dialog nobody answers.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform_win32.h"

class DialogPerson {
 public:
  using Steps = std::function<void(DialogPerson&)>;

  explicit DialogPerson(Steps steps);
  // Stops the person.
  ~DialogPerson();
  DialogPerson(const DialogPerson&) = delete;
  DialogPerson& operator=(const DialogPerson&) = delete;

  // Starts the steps for the dialogs the calling thread shows from now on;
  // a thread has one person at a time.
  void Start();
  // Ends the steps, on the thread that started them, once the command that
  // showed the dialogs has returned: an action still waiting fails, and the
  // steps' thread is joined.
  void Stop();

  // For the steps. Whether Stop has not come yet.
  bool Running() const;
  // The next dialog (or message box) that shows, the one in front where
  // several do, other than the one returned before; null when Stop came
  // first.
  HWND NextDialog();
  // Waits, up to limitMs, until done() holds; done runs where the dialog's
  // controls may be read. On Windows done is asked once more when Stop
  // comes; in the stand-in a wait that Stop ends is false.
  bool WaitUntil(const std::function<bool()>& done, int limitMs);
  // Runs work where the dialog's controls may be read and written: on the
  // dialog's thread in the stand-in, on the person's own on Windows. False
  // when Stop came first.
  bool Act(const std::function<void()>& work);

  // Input, each one action. A click lands at client coordinates of the
  // window, or in the middle of it.
  bool Click(HWND window);
  bool ClickAt(HWND window, POINT at);
  bool DoubleClickAt(HWND window, POINT at);
  bool PressKey(HWND window, UINT virtualKey);
  bool TypeText(HWND edit, const char* text);
  // A click on the horizontal scroll bar's arrow towards columns (> 0 right,
  // < 0 left), one per column.
  bool ScrollColumns(HWND list, int columns);
  // The scroll bar's thumb dragged to position and let go.
  bool ScrollTo(HWND list, int position);
  // Closes a window as its close box would.
  bool Close(HWND window);

  // Reading: a message whose answer says what a control holds, and the text
  // a person sees in it (a password edit shows its mask only).
  LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  std::string Text(HWND window);
  // A message box that came as a dialog (on Windows; the stand-in answers
  // its message boxes itself): what it says and its first button, in the
  // order its buttons were made. Empty and null for any other window.
  std::string MessageBoxText(HWND box);
  HWND FirstButton(HWND box);

  class Form;

 private:
  std::unique_ptr<Form> form_;
};
