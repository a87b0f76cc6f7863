// SPDX-License-Identifier: GPL-2.0-or-later
#include "mfc_fixture.h"

namespace {

// Tests modal dialogs of the class library by running DoModal against scripted user input. The
// steps are given to script.On before DoModal, which returns only once the dialog has ended; they
// capture locals by reference to carry what they saw back to the checks. Both dialog classes tie
// members to controls in DoDataExchange, which fills the controls at the start and reads them back
// on OK.
class PasswordDialog : public CDialog {
 public:
  explicit PasswordDialog(CWnd* parent) : CDialog(301, parent) {}
  CString m_password;

 protected:
  // The direction is held in dx, so this one line both fills the edit control and reads it.
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 1005, m_password); }
};

TEST_F(MfcTest, TextExchangeGoesBothWaysAndOnlyOnOk) {
  const struct {
    int button;
    INT_PTR result;
    const char* password;
  } cases[] = {{IDOK, IDOK, "oldnew"}, {IDCANCEL, IDCANCEL, "old"}};
  for (const auto& c : cases) {
    PasswordDialog dialog(CWnd::FromHandle(host));
    dialog.m_password = "old";
    std::string shown;
    // Starts as true, so the check below also fails if the step never runs.
    bool ownerEnabled = true;
    script.On(301, [&](HWND window) {
      ownerEnabled = ::IsWindowEnabled(host);
      // The caret is put behind the three letters of "old", so typing gives "oldnew"; typing over
      // a selection would replace it.
      HWND edit = ::GetDlgItem(window, 1005);
      ::SendMessageA(edit, EM_SETSEL, 3, 3);
      Win32TypeText(edit, "new");
    });
    script.On(301, [&](HWND window) {
      shown = TextOf(::GetDlgItem(window, 1005));
      Win32Click(::GetDlgItem(window, c.button));
    });
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_EQ(dialog.m_password, c.password);
    // Six stars stand for the six letters of "oldnew": the control masks what it shows, while the
    // member gets the real text.
    EXPECT_EQ(shown, "******");
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(::IsWindowEnabled(host));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
  }
}

TEST_F(MfcTest, DialogWithoutParentRuns) {
  PasswordDialog dialog(nullptr);
  script.On(301, [](HWND window) { Win32Click(::GetDlgItem(window, IDOK)); });
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

class ChoiceDialog : public CDialog {
 public:
  explicit ChoiceDialog(CWnd* parent, UINT templateId = 300) : CDialog(templateId, parent) {}
  // Counted from 0, so 2 is the third entry, "120 DPI".
  int m_choice = 2;
  // When not 0, OnInitDialog ends the dialog with this result.
  int m_endAtInit = 0;
  // When not 0, the id of one more control to exchange, which a test sets to an id the template
  // lacks.
  int m_missingControl = 0;
  BOOL m_exchanged = TRUE;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    // Comes before the combo box, so an absent control is met first.
    if (m_missingControl) DDX_Control(dx, m_missingControl, m_missing);
    DDX_CBIndex(dx, 1002, m_choice);
  }
  BOOL OnInitDialog() override {
    ExecuteInit();
    if (m_endAtInit) EndDialog(m_endAtInit);
    return TRUE;
  }
  void ExecuteInit() {
    CDialog::OnInitDialog();
    // The base class has already filled the controls; the exchange is repeated for its result,
    // which a test reads from m_exchanged.
    m_exchanged = UpdateData(FALSE);
  }
  CStatic m_missing;
};

TEST_F(MfcTest, ComboBoxGetsTheTemplatesEntriesAndTheIndex) {
  ChoiceDialog dialog(CWnd::FromHandle(host));
  std::vector<std::string> entries;
  std::string shown;
  script.On(300, [&](HWND window) {
    HWND combo = ::GetDlgItem(window, 1002);
    for (int i = 0; i < ::SendMessageA(combo, CB_GETCOUNT, 0, 0); i++) {
      // CB_GETLBTEXT is given no buffer size, so this must hold the longest entry. "120 DPI" takes
      // 8 bytes with its terminator.
      char entry[16];
      ::SendMessageA(combo, CB_GETLBTEXT, (WPARAM)i, (LPARAM)entry);
      entries.push_back(entry);
    }
    // Read before the selection changes, so it shows the entry that m_choice = 2 picked.
    shown = TextOf(combo);
    Win32SelectComboItem(combo, 3);
  });
  script.On(300, [&](HWND window) { Win32Click(::GetDlgItem(window, IDOK)); });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(entries, (std::vector<std::string>{"72 DPI", "96 DPI", "120 DPI", "300 DPI"}));
  EXPECT_EQ(shown, "120 DPI");
  EXPECT_EQ(dialog.m_choice, 3);
}

TEST_F(MfcTest, DialogEndedInOnInitDialogNeverRuns) {
  ChoiceDialog dialog(CWnd::FromHandle(host));
  dialog.m_endAtInit = 7;
  EXPECT_EQ(dialog.DoModal(), 7);
  EXPECT_EQ(Win32UnattendedDialogs(), 0);
  EXPECT_TRUE(::IsWindowEnabled(host));
  EXPECT_EQ(Win32FindDialog(300), nullptr);
}

TEST_F(MfcTest, ExchangeWithAMissingControlFails) {
  ChoiceDialog dialog(CWnd::FromHandle(host));
  dialog.m_missingControl = 4242;
  // The dialog ends itself, so DoModal returns without a scripted step.
  dialog.m_endAtInit = IDCANCEL;
  dialog.DoModal();
  EXPECT_FALSE(dialog.m_exchanged);
}

TEST_F(MfcTest, TemplateInNoRegisteredModuleGivesMinusOne) {
  // No module has a template 4242, so no window is created; the owner must still be enabled
  // afterwards.
  ChoiceDialog dialog(CWnd::FromHandle(host), 4242);
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_TRUE(::IsWindowEnabled(host));
}

// The class library's loop posts a quit it ends on again, with its exit
// code, for the owner's loop; the next dialog ends at once on it.
TEST_F(MfcTest, QuitEndsTheDialogAndIsPostedAgain) {
  ChoiceDialog first(CWnd::FromHandle(host));
  script.On(300, [](HWND) { ::PostQuitMessage(42); });
  bool nextRan = false;
  // Meant for the second dialog, which must end before this step gets its turn.
  script.On(300, [&](HWND) { nextRan = true; });
  EXPECT_EQ(first.DoModal(), -1);
  ChoiceDialog next(CWnd::FromHandle(host));
  EXPECT_EQ(next.DoModal(), -1);
  EXPECT_FALSE(nextRan);
  EXPECT_TRUE(::IsWindowEnabled(host));
  EXPECT_EQ(first.m_hWnd, nullptr);
  MSG msg;
  // Removing the message also keeps it from ending the dialogs of later tests.
  ASSERT_TRUE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, (WPARAM)42);
  EXPECT_FALSE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "posted once";
}

TEST_F(MfcTest, EscapeReachesTheDialogThroughPreTranslateMessage) {
  ChoiceDialog dialog(CWnd::FromHandle(host));
  script.On(300, [&](HWND window) {
    // Moves the selection away from 2, so m_choice would become 0 if cancelling read the controls
    // back.
    Win32SelectComboItem(::GetDlgItem(window, 1002), 0);
    // The key goes to the combo box and not to the dialog, so the message loop has to pick it out.
    Win32PressKey(::GetDlgItem(window, 1002), VK_ESCAPE);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.m_choice, 2);
}

}  // namespace
