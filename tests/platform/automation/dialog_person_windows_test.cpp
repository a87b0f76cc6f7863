// SPDX-License-Identifier: GPL-2.0-or-later
// What the person reads of real windows is what a person sees: a password
// edit shows its mask, never the password it holds.
#include "automation/dialog_person.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {

// Starts the person and answers the messages its steps send to this
// thread's windows until they are done, then stops it.
void RunPerson(DialogPerson& person, const std::atomic<bool>& done) {
  person.Start();
  for (int waited = 0; !done && waited < 5000; ++waited) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(1);
  }
  person.Stop();
}

HWND MakeEdit(const char* text, DWORD style) {
  return CreateWindowExA(0, "EDIT", text, WS_POPUP | WS_VISIBLE | style, 0, 0, 200, 24, nullptr,
                         nullptr, GetModuleHandleA(nullptr), nullptr);
}

TEST(DialogPersonWindows, APasswordEditShowsItsMaskOnly) {
  HWND password = MakeEdit("s3cret", ES_PASSWORD);
  HWND plain = MakeEdit("plain text", 0);
  ASSERT_NE(password, nullptr);
  ASSERT_NE(plain, nullptr);
  std::atomic<bool> done{false};
  std::string masked, shown;
  DialogPerson person([&](DialogPerson& at) {
    masked = at.Text(password);
    shown = at.Text(plain);
    done = true;
  });
  RunPerson(person, done);
  EXPECT_TRUE(done);
  const char mask = static_cast<char>(SendMessageA(password, EM_GETPASSWORDCHAR, 0, 0));
  EXPECT_EQ(masked, std::string(6, mask > 0 ? mask : '*'));
  EXPECT_EQ(shown, "plain text");
  DestroyWindow(password);
  DestroyWindow(plain);
}

}  // namespace
