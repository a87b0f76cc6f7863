// SPDX-License-Identifier: GPL-2.0-or-later
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

// Collects the notifications of a dialog's controls.
struct Notifications {
  std::vector<std::pair<int, int>> commands;  // control id, code
};

// RunDialog's pointer arrives as lParam of WM_INITDIALOG and is kept in DWL_USER, where later
// messages find it. Until then, or with a null pointer, nothing is recorded and the message counts
// as not handled.
INT_PTR CALLBACK NotifyingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongA(dialog, DWL_USER, lParam);
    // Entries get the indexes 0 to 3 and none is selected, which the combo box tests rely on.
    for (const char* entry : {"72 DPI", "96 DPI", "120 DPI", "300 DPI"})
      SendDlgItemMessageA(dialog, 1002, CB_ADDSTRING, 0, (LPARAM)entry);
    return TRUE;
  }
  auto* notifications = (Notifications*)GetWindowLongA(dialog, DWL_USER);
  if (message != WM_COMMAND || !notifications) return FALSE;
  notifications->commands.push_back({LOWORD(wParam), HIWORD(wParam)});
  if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
  return TRUE;
}

INT_PTR RunDialog(HWND owner, int templateId, Notifications* notifications) {
  return DialogBoxParamA(TestModule(), MAKEINTRESOURCEA(templateId), owner, NotifyingProc,
                         (LPARAM)notifications);
}

// Each comparison adds 0 or 1, so only entries that match both id and code count.
int Count(const Notifications& n, int id, int code) {
  int count = 0;
  for (const auto& command : n.commands) count += command.first == id && command.second == code;
  return count;
}

TEST_F(UiTest, ComboBoxChosenWithTheKeyboardNotifiesEachChange) {
  Notifications notifications;
  // Neither an index nor CB_ERR (-1), so a step that never ran shows up as a failure.
  LRESULT selected = -2;
  std::string text;
  script.On(100, [&](HWND dialog) { Win32SelectComboItem(GetDlgItem(dialog, 1002), 3); });
  script.On(100, [&](HWND dialog) {
    HWND combo = GetDlgItem(dialog, 1002);
    selected = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    text = TextOf(combo);
    Win32Click(GetDlgItem(dialog, IDOK));
  });
  EXPECT_EQ(RunDialog(host, 100, &notifications), IDOK);
  EXPECT_EQ(selected, 3);
  EXPECT_EQ(text, "300 DPI");
  // Home picks "72 DPI" out of no selection, then Down three times.
  EXPECT_EQ(Count(notifications, 1002, CBN_SELCHANGE), 4);
  EXPECT_EQ(Win32SelectComboItem(nullptr, 0), FALSE);
}

TEST_F(UiTest, ComboBoxWindowIsAsHighAsItsField) {
  Notifications notifications;
  script.On(100, [&](HWND dialog) {
    HWND combo = GetDlgItem(dialog, 1002);
    RECT r = RectInParent(combo);
    EXPECT_EQ(r.bottom - r.top, 21);
    // With four entries, 3 is the last index. The refused 4 must leave the combo box without a
    // selection.
    EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 4, 0), CB_ERR);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 1, 0), 1);
    char item[16];
    // The length leaves out the terminator: "120 DPI" has 7 characters.
    EXPECT_EQ(SendMessageA(combo, CB_GETLBTEXT, 2, (LPARAM)item), 7);
    EXPECT_STREQ(item, "120 DPI");
    EXPECT_EQ(SendMessageA(combo, CB_GETLBTEXTLEN, 9, 0), CB_ERR);
    Win32Click(GetDlgItem(dialog, IDCANCEL));
  });
  RunDialog(host, 100, &notifications);
}

TEST_F(UiTest, EditTakesBackspaceAndStopsAtItsLimit) {
  Notifications notifications;
  std::string afterTyping;
  int maxTextNotes = 0;
  script.On(200, [&](HWND dialog) {
    HWND edit = GetDlgItem(dialog, 1005);
    SendMessageA(edit, EM_LIMITTEXT, 4, 0);
    // "abc" shrinks to "ab" at the backspace, d and e fill it to the limit of 4, and f is refused.
    // That makes six changes (a, b, c, backspace, d, e) and one EN_MAXTEXT.
    Win32TypeText(edit, "abc\bdef");
  });
  script.On(200, [&](HWND dialog) {
    HWND edit = GetDlgItem(dialog, 1005);
    char text[16];
    // Gives the real text even while the edit shows masks, whereas TextOf gives what is shown.
    GetWindowTextA(edit, text, sizeof text);
    afterTyping = text;
    maxTextNotes = Count(notifications, 1005, EN_MAXTEXT);
    SendMessageA(edit, EM_SETPASSWORDCHAR, 0, 0);
    EXPECT_EQ(TextOf(edit), "abde");  // shown in clear once the mask is gone
    Win32Click(GetDlgItem(dialog, IDCANCEL));
  });
  RunDialog(host, 200, &notifications);
  EXPECT_EQ(afterTyping, "abde");
  EXPECT_EQ(maxTextNotes, 1);
  EXPECT_EQ(Count(notifications, 1005, EN_CHANGE), 6);
}

TEST_F(UiTest, EscapeAndEnterPressTheDialogsButtons) {
  const struct {
    UINT key;
    int result;
  } cases[] = {{VK_ESCAPE, IDCANCEL}, {VK_RETURN, IDOK}};
  for (const auto& c : cases) {
    Notifications notifications;
    // The key goes to the combo box, not to a button, so the dialog itself has to turn it into a
    // click.
    script.On(100, [&](HWND dialog) { Win32PressKey(GetDlgItem(dialog, 1002), c.key); });
    EXPECT_EQ(RunDialog(host, 100, &notifications), c.result);
    EXPECT_EQ(Count(notifications, c.result, BN_CLICKED), 1);
  }
}

TEST_F(UiTest, TabMovesTheFocusAlongTheTabStops) {
  Notifications notifications;
  std::vector<int> focus;
  // Notes the focus before pressing Tab, so the first entry is the initial focus and the fifth
  // shows the wrap back to IDOK. The static control 1003 is no tab stop and must not appear.
  auto tab = [&](HWND dialog) {
    focus.push_back(GetDlgCtrlID(GetFocus()));
    Win32PressKey(GetFocus() ? GetFocus() : dialog, VK_TAB);
  };
  for (int i = 0; i < 5; i++) script.On(100, tab);
  script.On(100, [&](HWND dialog) { Win32Click(GetDlgItem(dialog, IDCANCEL)); });
  RunDialog(host, 100, &notifications);
  EXPECT_EQ(focus, (std::vector<int>{IDOK, IDCANCEL, 1001, 1002, IDOK}));
}

}  // namespace
