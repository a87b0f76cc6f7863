// SPDX-License-Identifier: GPL-2.0-or-later
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

// A dialog procedure that ends on OK and Cancel and keeps what it was told:
// the button commands, help requests and context menus.
struct DialogLog {
  // "id/code" of OK and Cancel only; a click on Cancel gives "2/0".
  std::vector<std::string> commands;
  std::vector<HELPINFO> help;
  std::vector<std::pair<HWND, LPARAM>> contextMenus;
  // When false, Cancel is logged but the dialog stays open.
  bool endOnCancel = true;
  // The edit's real text, not its masks, copied before the dialog ends.
  std::string editTextAtOk;
};

// The log pointer is stored before it is read, so WM_INITDIALOG itself already finds it. Messages
// sent earlier find null and are left to the default handling.
INT_PTR CALLBACK LoggingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongA(dialog, DWL_USER, lParam);
  auto* log = (DialogLog*)GetWindowLongA(dialog, DWL_USER);
  if (!log) return FALSE;
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
        log->commands.push_back(std::to_string(LOWORD(wParam)) + "/" +
                                std::to_string(HIWORD(wParam)));
      if (LOWORD(wParam) == IDOK) {
        // Starts empty, so a call that writes nothing leaves an empty string in the log.
        char text[64] = "";
        GetDlgItemTextA(dialog, 1005, text, sizeof text);
        log->editTextAtOk = text;
        EndDialog(dialog, IDOK);
      }
      if (LOWORD(wParam) == IDCANCEL && log->endOnCancel) EndDialog(dialog, IDCANCEL);
      return TRUE;
    case WM_HELP:
      // Copied by value, because the tests read it after the dialog has closed, when the sender's
      // structure need no longer exist.
      log->help.push_back(*(const HELPINFO*)lParam);
      return TRUE;
    case WM_CONTEXTMENU:
      // wParam is the window clicked, lParam the screen point packed into two 16-bit halves.
      log->contextMenus.push_back({(HWND)wParam, lParam});
      return TRUE;
  }
  return FALSE;
}

INT_PTR RunDialog(HWND owner, int templateId, DialogLog* log) {
  return DialogBoxParamA(TestModule(), MAKEINTRESOURCEA(templateId), owner, LoggingProc,
                         (LPARAM)log);
}

struct ControlCase {
  int id;
  const char* className;
  const char* text;
  // Compared bit for bit, so WS_VISIBLE, WS_TABSTOP and WS_GROUP count as well as the control's
  // own style bits.
  DWORD style;
  DWORD helpId;
  RECT rect;  // in the dialog's client area, pixels
};

// Dialog units at 6 x 13 pixels: x * 6 / 4 and y * 13 / 8, rounded half away
// from zero.
const ControlCase kStripControls[] = {
    {IDOK, "Button", "OK", 0x50010001, 0, {135, 130, 210, 153}},
    {IDCANCEL, "Button", "Cancel", 0x50010000, 0, {218, 130, 293, 153}},
    // The border became a client edge; WS_HSCROLL is off while the bar is hidden.
    {1001, "ListBox", "", 0x50010311, 0x1234, {11, 11, 290, 109}},
    {1002, "ComboBox", "", 0x50010003, 0x5678, {11, 130, 98, 151}},
    {1003, "Static", "Status", 0x50020001, 0, {11, 111, 290, 124}},
};

TEST_F(UiTest, ExtendedTemplateGivesControlsTheirPlacesStylesAndHelpIds) {
  DialogLog log;
  script.On(100, [&](HWND dialog) {
    EXPECT_EQ(Win32GetDialogTemplateId(dialog), 100u);
    char caption[32];
    GetWindowTextA(dialog, caption, sizeof caption);
    EXPECT_STREQ(caption, "Strip");
    RECT client, frame;
    GetClientRect(dialog, &client);
    GetWindowRect(dialog, &frame);
    EXPECT_EQ(client.right, 300);
    // Heights round up at the half: 100 vertical units are 100 * 13 / 8 = 162.5 pixels, which
    // gives 163.
    EXPECT_EQ(client.bottom, 163);
    // Centred, with a 3-pixel modal frame and a 19-pixel caption.
    EXPECT_EQ(frame.left, (1024 - 306) / 2);
    // The frame is 300 + 2 * 3 = 306 wide and 163 + 2 * 3 + 19 = 188 high, which on a screen of
    // 1024 x 768 puts its corner at 359, 290.
    EXPECT_EQ(frame.top, (768 - 188) / 2);
    EXPECT_EQ(frame.right - frame.left, 306);
    EXPECT_EQ(frame.bottom - frame.top, 188);
    // The platform adds the three-dimensional look and WS_CLIPSIBLINGS.
    EXPECT_EQ(GetWindowLongA(dialog, GWL_STYLE) & ~WS_VISIBLE,
              (LONG)(0x80C828C0 | WS_CLIPSIBLINGS | DS_3DLOOK) & ~WS_VISIBLE);
    for (const ControlCase& c : kStripControls) {
      // Names the control id in any failure below, as the same checks run for each row of the
      // table.
      SCOPED_TRACE(c.id);
      HWND control = GetDlgItem(dialog, c.id);
      // A failed assertion leaves only this step, not the test: the lambda returns before its
      // click on Cancel.
      ASSERT_NE(control, nullptr);
      char className[32];
      GetClassNameA(control, className, sizeof className);
      EXPECT_STREQ(className, c.className);
      EXPECT_EQ(TextOf(control), c.text);
      EXPECT_EQ((DWORD)GetWindowLongA(control, GWL_STYLE), c.style);
      EXPECT_EQ(GetWindowContextHelpId(control), c.helpId);
      RECT r = RectInParent(control);
      EXPECT_EQ(r.left, c.rect.left);
      EXPECT_EQ(r.top, c.rect.top);
      EXPECT_EQ(r.right, c.rect.right);
      EXPECT_EQ(r.bottom, c.rect.bottom);
    }
    // The first tab stop has the focus after WM_INITDIALOG answered TRUE.
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
    Win32Click(GetDlgItem(dialog, IDCANCEL));
  });
  EXPECT_EQ(RunDialog(host, 100, &log), IDCANCEL);
  // No step is left over, so the checks above really ran.
  EXPECT_EQ(Win32PendingScriptSteps(), 0);
}

// In a dialog a border becomes a client edge of two pixels.
TEST_F(UiTest, ClientAreaOfABorderedListLeavesOutTheEdge) {
  DialogLog log;
  script.On(100, [&](HWND dialog) {
    HWND list = GetDlgItem(dialog, 1001);
    EXPECT_EQ(GetWindowLongA(list, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, WS_EX_CLIENTEDGE);
    RECT client;
    GetClientRect(list, &client);
    // The list is 290 - 11 = 279 wide and 109 - 11 = 98 high; two pixels of edge on each side
    // leave 275 x 94.
    EXPECT_EQ(client.right, 275);
    EXPECT_EQ(client.bottom, 94);  // no scroll bar while the list is empty
    Win32Click(GetDlgItem(dialog, IDCANCEL));
  });
  RunDialog(host, 100, &log);
}

// Tries each proper prefix of a valid template, from no bytes to one short of the whole, and
// expects no dialog from any of them.
TEST_F(UiTest, TruncatedTemplatesCreateNothing) {
  HRSRC resource = FindResourceA(TestModule(), MAKEINTRESOURCEA(100), RT_DIALOG);
  const BYTE* bytes = (const BYTE*)LockResource(LoadResource(TestModule(), resource));
  DWORD size = SizeofResource(TestModule(), resource);
  ASSERT_NE(bytes, nullptr);
  for (DWORD cut = 0; cut < size; cut++) {
    // A buffer of exactly this length, so the rest of the resource does not lie behind the cut. At
    // cut 0 the vector is empty and data() may be null.
    std::vector<BYTE> part(bytes, bytes + cut);
    EXPECT_EQ(Win32CreateDialogIndirect(TestModule(), part.data(), cut, host, nullptr, 0), nullptr)
        << "cut at " << cut << " of " << size;
  }
  // The full template, copied the same way, does give a dialog, so the refusals above come from
  // the missing bytes alone.
  std::vector<BYTE> whole(bytes, bytes + size);
  HWND dialog = Win32CreateDialogIndirect(TestModule(), whole.data(), size, host, nullptr, 0);
  EXPECT_NE(dialog, nullptr);
  // This dialog has no procedure and no modal loop to end it, so the test destroys it itself.
  EXPECT_TRUE(DestroyWindow(dialog));
}

TEST_F(UiTest, ModalDialogDisablesItsOwnerUntilItEnds) {
  DialogLog log;
  // Starts as the wrong answer, so the test also fails if the step never runs.
  bool ownerEnabledWhileOpen = true;
  // Only looks; the click that ends the dialog is left to the next step, while the owner's state
  // is already saved.
  script.On(200, [&](HWND) { ownerEnabledWhileOpen = IsWindowEnabled(host); });
  script.On(200, [&](HWND dialog) { Win32Click(GetDlgItem(dialog, IDOK)); });
  EXPECT_EQ(RunDialog(host, 200, &log), IDOK);
  EXPECT_FALSE(ownerEnabledWhileOpen);
  EXPECT_TRUE(IsWindowEnabled(host));
  EXPECT_EQ(Win32FindDialog(200), nullptr);
}

// A dialog made once another has gone has a handle of its own: whoever
// still holds the old one finds it gone, not the new dialog.
TEST_F(UiTest, ADialogNeverGetsTheHandleOfOneGoneBefore) {
  DialogLog log;
  std::vector<HWND> dialogs;
  // One step per dialog: each click on OK ends its dialog, so the next step waits for the
  // following one.
  for (int i = 0; i < 3; ++i)
    script.On(200, [&](HWND dialog) {
      dialogs.push_back(dialog);
      Win32Click(GetDlgItem(dialog, IDOK));
    });
  for (int i = 0; i < 3; ++i) EXPECT_EQ(RunDialog(host, 200, &log), IDOK);
  // Has to stop the test on a wrong count, since the lines below index three entries.
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_NE(dialogs[0], dialogs[1]);
  EXPECT_NE(dialogs[1], dialogs[2]);
  EXPECT_NE(dialogs[0], dialogs[2]);
  for (HWND dialog : dialogs) EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(UiTest, PasswordEditShowsMasksAndKeepsTheText) {
  DialogLog log;
  std::string shown;
  script.On(200, [&](HWND dialog) {
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1005));  // the first tab stop
    Win32TypeText(GetDlgItem(dialog, 1005), "s3cret!");
  });
  script.On(200, [&](HWND dialog) {
    // TextOf gives what the edit shows, one mask for each of the seven characters. The real text
    // is read by LoggingProc when OK arrives.
    shown = TextOf(GetDlgItem(dialog, 1005));
    Win32PressKey(GetDlgItem(dialog, 1005), VK_RETURN);  // the default button
  });
  EXPECT_EQ(RunDialog(host, 200, &log), IDOK);
  EXPECT_EQ(shown, "*******");
  EXPECT_EQ(log.editTextAtOk, "s3cret!");
}

TEST_F(UiTest, UnattendedDialogIsCancelledAsWithEscape) {
  DialogLog log;
  EXPECT_EQ(RunDialog(host, 200, &log), IDCANCEL);
  EXPECT_EQ(Win32UnattendedDialogs(), 1);
  EXPECT_TRUE(IsWindowEnabled(host));
}

TEST_F(UiTest, DialogThatIgnoresCancelStillEnds) {
  DialogLog log;
  // LoggingProc now takes the cancel without calling EndDialog, so the modal loop has to give up
  // by itself and return -1. The single "2/0" shows that it asked only once.
  log.endOnCancel = false;
  EXPECT_EQ(RunDialog(host, 200, &log), -1);
  EXPECT_EQ(log.commands, std::vector<std::string>{"2/0"});
  EXPECT_TRUE(IsWindowEnabled(host));
  // The next dialog runs normally: the loop that gave up posted no quit.
  log.endOnCancel = true;
  script.On(200, [&](HWND dialog) { Win32Click(GetDlgItem(dialog, IDOK)); });
  EXPECT_EQ(RunDialog(host, 200, &log), IDOK);
}

// A quit ends the dialog and is posted again with its exit code, so that the
// owner's loop (here the next dialog's) ends too, until one takes it.
TEST_F(UiTest, QuitEndsTheDialogAndIsPostedAgain) {
  DialogLog log;
  script.On(200, [](HWND) { PostQuitMessage(42); });
  bool nextRan = false;
  // Would run if the second dialog got as far as its script; the quit posted again by the first
  // must end it before that.
  script.On(200, [&](HWND) { nextRan = true; });
  RunDialog(host, 200, &log);
  RunDialog(host, 200, &log);
  EXPECT_FALSE(nextRan);
  EXPECT_TRUE(IsWindowEnabled(host));
  // Both dialogs ended by the quit, not by being cancelled for want of a step.
  EXPECT_EQ(Win32UnattendedDialogs(), 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.message, (UINT)WM_QUIT);
  EXPECT_EQ(msg.wParam, (WPARAM)42);
  // The peek above removed the message, so a second one could only come from a dialog that posted
  // it twice.
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "posted once";
}

TEST_F(UiTest, StepForAnotherDialogDoesNotRun) {
  DialogLog log;
  bool ran = false;
  script.On(100, [&](HWND) { ran = true; });
  // The waiting step names template 100, so dialog 200 finds nothing to do and is cancelled as
  // unattended. The step is neither run nor dropped and stays pending.
  EXPECT_EQ(RunDialog(host, 200, &log), IDCANCEL);
  EXPECT_FALSE(ran);
  EXPECT_EQ(Win32PendingScriptSteps(), 1);
}

TEST_F(UiTest, StepForAnyDialogMayAddTheNextStep) {
  DialogLog log;
  UINT seen = 0;
  // Template id 0 matches any dialog. The step learns the real id, 200, and queues a further step
  // while it is itself running, so the script must allow additions at that moment.
  script.On(0, [&](HWND dialog) {
    seen = Win32GetDialogTemplateId(dialog);
    script.On(seen, [](HWND next) { Win32Click(GetDlgItem(next, IDOK)); });
  });
  EXPECT_EQ(RunDialog(host, 200, &log), IDOK);
  EXPECT_EQ(seen, 200u);
}

TEST_F(UiTest, DisabledButtonCannotBeClicked) {
  DialogLog log;
  // Starts TRUE, so only a refused click can make it false.
  BOOL clicked = TRUE;
  script.On(200, [&](HWND dialog) {
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
    clicked = Win32Click(GetDlgItem(dialog, IDOK));
    Win32Click(GetDlgItem(dialog, IDCANCEL));
  });
  EXPECT_EQ(RunDialog(host, 200, &log), IDCANCEL);
  EXPECT_FALSE(clicked);
  // Only the cancel was logged: the disabled OK sent no command at all.
  EXPECT_EQ(log.commands, std::vector<std::string>{"2/0"});
}

struct HelpCase {
  int id;
  DWORD helpId;
};

// GoogleTest finds this overload by the argument's type and uses it to describe the parameter in
// its output.
void PrintTo(const HelpCase& c, std::ostream* os) {
  *os << "control " << c.id << ", help id " << c.helpId;
}

// Joins the dialog fixture with a parameter, so each HelpCase gets a fresh fixture.
class HelpKeys : public UiTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpKeys, F1SendsTheControlsHelpInfoToTheDialog) {
  DialogLog log;
  HWND control = nullptr;
  script.On(100, [&](HWND dialog) {
    control = GetDlgItem(dialog, GetParam().id);
    Win32PressF1(control);
  });
  script.On(100, [&](HWND dialog) { Win32Click(GetDlgItem(dialog, IDCANCEL)); });
  RunDialog(host, 100, &log);
  // Guards the index below and shows that one key press gives one request.
  ASSERT_EQ(log.help.size(), 1u);
  const HELPINFO& info = log.help[0];
  // The size of HELPINFO with 4-byte handles: five fields of 4 bytes and a POINT of 8.
  EXPECT_EQ(info.cbSize, 28u);
  EXPECT_EQ(info.iContextType, HELPINFO_WINDOW);
  EXPECT_EQ(info.iCtrlId, GetParam().id);
  EXPECT_EQ(info.hItemHandle, (HANDLE)control);
  // A control without a help id, here IDOK, still sends the request, with 0 as its context.
  EXPECT_EQ(info.dwContextId, GetParam().helpId);
}

INSTANTIATE_TEST_SUITE_P(Ui, HelpKeys,
                         ::testing::Values(HelpCase{1001, 0x1234}, HelpCase{1002, 0x5678},
                                           HelpCase{IDOK, 0}),
                         [](const auto& info) {
                           // Test names must be unique and made of letters, digits and
                           // underscores; IDOK gives "Control1".
                           return "Control" + std::to_string(info.param.id);
                         });

TEST_F(UiTest, RightClickSendsContextMenuWithTheWindowAndScreenPoint) {
  DialogLog log;
  HWND combo = nullptr;
  // Holds the client point at first; ClientToScreen turns it into screen coordinates in place, the
  // form in which WM_CONTEXTMENU carries it.
  POINT expected = {5, 6};
  script.On(100, [&](HWND dialog) {
    combo = GetDlgItem(dialog, 1002);
    ClientToScreen(combo, &expected);
    Win32RightClickAt(combo, 5, 6);
  });
  script.On(100, [&](HWND dialog) { Win32Click(GetDlgItem(dialog, IDCANCEL)); });
  RunDialog(host, 100, &log);
  ASSERT_EQ(log.contextMenus.size(), 1u);
  EXPECT_EQ(log.contextMenus[0].first, combo);
  EXPECT_EQ(GET_X_LPARAM(log.contextMenus[0].second), expected.x);
  EXPECT_EQ(GET_Y_LPARAM(log.contextMenus[0].second), expected.y);
}

TEST_F(UiTest, MessageBoxesAreRecordedAndAnsweredWithTheFirstButton) {
  const struct {
    UINT type;
    int answer;
  } cases[] = {{MB_OK, IDOK},
               {MB_OKCANCEL | MB_ICONWARNING, IDOK},
               {MB_YESNO, IDYES},
               {MB_RETRYCANCEL, IDRETRY}};
  // A null caption stands for "Error", which the record read below shows.
  for (const auto& c : cases) EXPECT_EQ(MessageBoxA(host, "Text", nullptr, c.type), c.answer);
  ASSERT_EQ(Win32MessageBoxCount(), 4);
  char text[8], caption[4];
  UINT type = 0;
  // Records count from 0 in the order of the calls, so 1 is the warning box and 4 is one past the
  // last.
  ASSERT_TRUE(Win32GetMessageBox(1, text, sizeof text, caption, sizeof caption, &type));
  EXPECT_STREQ(text, "Text");
  EXPECT_STREQ(caption, "Err");  // "Error", cut to the buffer
  EXPECT_EQ(type, (UINT)(MB_OKCANCEL | MB_ICONWARNING));
  EXPECT_FALSE(Win32GetMessageBox(4, text, sizeof text, caption, sizeof caption, &type));
}

TEST_F(UiTest, DialogDestroyedWhileItRunsEndsItsLoop) {
  DialogLog log;
  script.On(200, [&](HWND dialog) {
    // Posted first, so the message is still waiting when its window is destroyed and the loop has
    // to cope with that.
    PostMessageA(dialog, WM_USER + 7, 0, 0);
    DestroyWindow(dialog);
  });
  // Nothing called EndDialog, so there is no result to hand back and the loop reports -1.
  EXPECT_EQ(RunDialog(host, 200, &log), -1);
  EXPECT_TRUE(IsWindowEnabled(host));
}

}  // namespace
