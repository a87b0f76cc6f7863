// SPDX-License-Identifier: GPL-2.0-or-later
// The person of the automation library at the stand-in's dialogs: each
// dialog that comes is answered once, and Stop ends a person still waiting.
#include "automation/dialog_person.h"

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

INT_PTR CALLBACK EndOnButtons(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message != WM_COMMAND || (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)) return FALSE;
  EndDialog(dialog, LOWORD(wParam));
  return TRUE;
}

INT_PTR RunPasswordDialog(HWND owner) {
  return DialogBoxParamA(TestModule(), MAKEINTRESOURCEA(200), owner, EndOnButtons, 0);
}

// Dialogs that follow one another are each answered, though the stand-in
// may make the next where the last one was.
TEST_F(UiTest, PersonAnswersEachDialogOfARow) {
  std::vector<HWND> seen;
  std::vector<std::string> shown;
  DialogPerson person([&](DialogPerson& at) {
    for (HWND dialog = at.NextDialog(); dialog; dialog = at.NextDialog()) {
      seen.push_back(dialog);
      HWND edit = nullptr, ok = nullptr;
      at.Act([&] {
        edit = GetDlgItem(dialog, 1005);
        ok = GetDlgItem(dialog, IDOK);
      });
      at.TypeText(edit, "abc");
      shown.push_back(at.Text(edit));
      at.Click(ok);
      if (!at.WaitUntil([&] { return !IsWindow(dialog); }, 5000)) return;
    }
  });
  person.Start();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(RunPasswordDialog(host), IDOK) << "dialog " << i;
  person.Stop();
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(shown, std::vector<std::string>(seen.size(), "***"));
  EXPECT_EQ(Win32UnattendedDialogs(), 0);
}

// A person waiting for a dialog that never comes is stopped, not waited for.
TEST_F(UiTest, StopEndsAPersonWaitingForADialog) {
  HWND found = reinterpret_cast<HWND>(1);
  bool running = true;
  DialogPerson person([&](DialogPerson& at) {
    found = at.NextDialog();
    running = at.Running();
  });
  person.Start();
  person.Stop();
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(running);
}

}  // namespace
