// SPDX-License-Identifier: GPL-2.0-or-later
// The password dialog that the options command shows for a protected
// document, and the remembered password the following commands use.
#include "options_fixture.h"

namespace {

class PasswordDialog : public OptionsDialog {
 protected:
  void SetUp() override {
    OptionsDialog::SetUp();
    locked_ = scratch_.Path("locked.pdf");
    QpdfEncrypt(DistinctPagesPdf("plain.pdf", 2), locked_, "secret", "owner", true);
  }

  // CmdImport on a fresh record, then CmdRelease, which forgets the
  // remembered password.
  int ImportAndRelease(int32_t* status = nullptr) {
    std::unique_ptr<FilterRecord> record = RecordFor(locked_);
    int result = Call(CmdImport, record.get());
    if (status) *status = record->status;
    EXPECT_EQ(Call(CmdRelease, record.get()), 1);
    return result;
  }

  // The options command with "secret" typed and both dialogs accepted.
  void AcceptWithThePassword() {
    TypePassword("secret");
    Press(IDD_IMPORT_PDF, IDOK);
    ASSERT_EQ(RunOptions(locked_), 1);
    ASSERT_EQ(Win32PendingScriptSteps(), 0);
  }

  std::string locked_;
};

TEST_F(PasswordDialog, StartsEmptyWithTheFocusAndMasksWhatIsTyped) {
  std::vector<std::string> shown;
  bool editHasFocus = false;
  std::string caption;
  script_.On(IDD_PASSWORD, [&](HWND d) {
    HWND edit = GetDlgItem(d, IDC_PASSWORD);
    editHasFocus = GetFocus() == edit;
    caption = TextOf(d);
    shown.push_back(TextOf(edit));
    EXPECT_TRUE(Win32TypeText(edit, "secret"));
  });
  script_.On(IDD_PASSWORD, [&](HWND d) { shown.push_back(TextOf(GetDlgItem(d, IDC_PASSWORD))); });
  Press(IDD_PASSWORD, IDCANCEL);
  EXPECT_EQ(RunOptions(locked_), 0);
  EXPECT_TRUE(editHasFocus);
  EXPECT_EQ(caption, "Dialog");
  EXPECT_EQ(shown, (std::vector<std::string>{"", "******"}));
}

// After the right password the import opens the document without asking;
// CmdRelease forgets the password, and the same import fails.
TEST_F(PasswordDialog, RightPasswordOpensTheFollowingImportUntilRelease) {
  AcceptWithThePassword();
  EXPECT_EQ(ImportAndRelease(), 1);
  int32_t status = 0;
  EXPECT_EQ(ImportAndRelease(&status), 0);
  EXPECT_EQ(status, StatusReadError);
  EXPECT_EQ(Win32UnattendedDialogs(), 0) << "the import asks nobody";
  EXPECT_TRUE(MessageBoxTexts().empty());
}

TEST_F(PasswordDialog, PasswordOfAnEarlierDialogIsNeverShown) {
  AcceptWithThePassword();
  std::string shown = "not read";
  script_.On(IDD_PASSWORD, [&](HWND d) { shown = TextOf(GetDlgItem(d, IDC_PASSWORD)); });
  Press(IDD_PASSWORD, IDCANCEL);
  EXPECT_EQ(RunOptions(locked_), 0);
  EXPECT_EQ(shown, "");
}

struct KeptCase {
  const char* name;
  const char* typed;  // null: Cancel
  int32_t authoriseFailure;
  int32_t status;
  bool toldWrongPassword;
};

// By name: printed byte by byte, the struct's padding would be read unset.
void PrintTo(const KeptCase& kept, std::ostream* out) { *out << kept.name; }

class RememberedPassword : public PasswordDialog, public ::testing::WithParamInterface<KeptCase> {};

// A later dialog that does not authorise the document leaves the password
// that an earlier one remembered.
TEST_P(RememberedPassword, StaysWhenTheDialogDoesNotAuthorise) {
  const KeptCase& c = GetParam();
  AcceptWithThePassword();
  Win32ClearMessageBoxes();
  if (c.typed) {
    TypePassword(c.typed);
  } else {
    Press(IDD_PASSWORD, IDCANCEL);
  }
  if (c.authoriseFailure) PlacedTestFailCall("PDDocAuthorize", 1, c.authoriseFailure);
  int32_t status = 0;
  EXPECT_EQ(RunOptions(locked_, &status), 0);
  EXPECT_EQ(status, c.status);
  EXPECT_EQ(MessageBoxTexts().size(), c.toldWrongPassword ? 1u : 0u);
  EXPECT_EQ(Win32PendingScriptSteps(), 0);
  EXPECT_EQ(ImportAndRelease(), 1) << "the remembered password still opens it";
}

INSTANTIATE_TEST_SUITE_P(PasswordDialog, RememberedPassword,
                         ::testing::Values(KeptCase{"Wrong", "guess", 0, StatusReadError, true},
                                           KeptCase{"Empty", "", 0, StatusReadError, true},
                                           KeptCase{"Cancel", nullptr, 0, StatusReadError, true},
                                           KeptCase{"AuthoriseFails", "secret",
                                                    PdfErrorCode(13, 32), StatusCode24979, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LongPasswordCase {
  const char* name;
  int bits;             // of the AES key
  size_t secretLength;  // of the password the document is locked with
  size_t typedLength;   // of what is typed: the secret, then more
};

void PrintTo(const LongPasswordCase& c, std::ostream* out) { *out << c.name; }

class LongPassword : public OptionsDialog,
                     public ::testing::WithParamInterface<LongPasswordCase> {};

// A security handler reads only the start of a long password (32 bytes with
// 128-bit keys, 127 with 256-bit ones), so a typed one that begins with the
// secret opens the document, and the dialog's success holds for the
// placement: the info and import commands after it open it silently.
TEST_P(LongPassword, ThatOpensTheDocumentServesThePlacement) {
  const LongPasswordCase& c = GetParam();
  std::string secret;
  for (size_t i = 0; i < c.secretLength; ++i) secret += static_cast<char>('a' + i % 26);
  std::string locked = scratch_.Path("long.pdf");
  QpdfEncrypt(DistinctPagesPdf("plain.pdf", 3), locked, secret, "owner", true, c.bits);
  TypePassword(secret + std::string(c.typedLength - c.secretLength, '#'));
  script_.On(IDD_IMPORT_PDF, [](HWND d) { Win32ClickListItem(GetDlgItem(d, IDC_PAGE_LIST), 2); });
  Press(IDD_IMPORT_PDF, IDOK);
  int32_t status = -1;
  ASSERT_EQ(RunOptions(locked, &status), 1);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Win32PendingScriptSteps(), 0);
  EXPECT_EQ(ChoiceOf(locked, 3), (Choice{2, 0}));
  std::unique_ptr<FilterRecord> record = RecordFor(locked);
  EXPECT_EQ(Call(CmdImport, record.get()), 1);
  EXPECT_EQ(record->status, 0);
  EXPECT_EQ(Call(CmdRelease, record.get()), 1);
  EXPECT_TRUE(MessageBoxTexts().empty());
  EXPECT_EQ(Win32UnattendedDialogs(), 0);
}

INSTANTIATE_TEST_SUITE_P(PasswordDialog, LongPassword,
                         ::testing::Values(LongPasswordCase{"Aes128Typed128", 128, 32, 128},
                                           LongPasswordCase{"Aes128Typed140", 128, 32, 140},
                                           LongPasswordCase{"Aes128Typed300", 128, 32, 300},
                                           LongPasswordCase{"Aes256Typed128", 256, 127, 128},
                                           LongPasswordCase{"Aes256Typed300", 256, 127, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
