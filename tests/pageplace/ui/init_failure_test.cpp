// SPDX-License-Identifier: GPL-2.0-or-later
// Failures that end the import dialog before it shows, and what a host or a
// document can do to the dialog's limits.
#include "options_fixture.h"

namespace {

struct FillFailure {
  const char* name;
  const char* call;
  int k;             // the k-th call of it during the command fails
  bool answersNull;  // else it raises error
  int32_t error;
  int32_t status;
  const char* message;  // null for none
};

// By name: printed byte by byte, the struct's padding would be read unset.
void PrintTo(const FillFailure& failure, std::ostream* out) { *out << failure.name; }

class FillingFails : public OptionsDialog, public ::testing::WithParamInterface<FillFailure> {};

// The dialog ends before it is shown: the owner is enabled again, page 1 and
// the pages already in the strip are released, and the error reaches the
// options command unchanged.
TEST_P(FillingFails, EndsTheDialogBeforeItShows) {
  const FillFailure& c = GetParam();
  std::string pdf = DistinctPagesPdf("five.pdf", 5);
  script_.On(IDD_IMPORT_PDF, [](HWND d) {
    ADD_FAILURE() << "shown";
    Win32Click(GetDlgItem(d, IDOK));
  });
  // The open of the options command comes first.
  int previous = PlacedTestCallCount(c.call);
  if (c.answersNull) {
    PlacedTestFailCallNull(c.call, c.k);
  } else {
    PlacedTestFailCall(c.call, c.k, c.error);
  }
  PlacedTestCounts before = PlacedTestGetCounts();
  int32_t status = 0;
  EXPECT_EQ(RunOptions(pdf, &status), 0);
  EXPECT_EQ(status, c.status);
  EXPECT_GE(PlacedTestCallCount(c.call) - previous, c.k) << "the failure was reached";
  EXPECT_EQ(Win32PendingScriptSteps(), 1) << "the dialog never showed";
  EXPECT_EQ(Win32UnattendedDialogs(), 0);
  EXPECT_TRUE(IsWindowEnabled(owner_));
  EXPECT_EQ(Win32FindDialog(IDD_IMPORT_PDF), nullptr);
  EXPECT_TRUE(SameCounts(PlacedTestGetCounts(), before)) << CountsText(PlacedTestGetCounts());
  std::vector<std::string> told;
  if (c.message) told.push_back(c.message);
  EXPECT_EQ(MessageBoxTexts(), told);
  Win32ClearScript();
}

INSTANTIATE_TEST_SUITE_P(
    OptionsDialog, FillingFails,
    ::testing::Values(
        FillFailure{"FirstPageMissing", "PDDocAcquirePage", 1, true, 0, StatusFailed, nullptr},
        FillFailure{"FirstPageRefused", "PDDocAcquirePage", 1, false, PdfErrorCode(13, 32),
                    StatusCode24979, nullptr},
        FillFailure{"FirstPageGeometry", "PDPageGetFlippedMatrix", 1, false, PdfErrorCode(0, 6),
                    StatusCode24863, nullptr},
        FillFailure{"FirstPageRelease", "PDPageRelease", 1, false, PdfErrorCode(13, 2),
                    StatusCode24861, nullptr},
        FillFailure{"PageCount", "PDDocGetNumPages", 1, false, PdfErrorCode(1, 2), StatusCreateFile,
                    nullptr},
        FillFailure{"ThirdPage", "PDDocAcquirePage", 4, false, PdfErrorCode(0, 3), StatusCode24859,
                    nullptr},
        FillFailure{"ThirdPageMissing", "PDDocAcquirePage", 4, true, 0, StatusFailed, nullptr},
        FillFailure{"PermissionErrorWhileFilling", "PDDocGetNumPages", 1, false, PdfErrPermission,
                    StatusReadError, "You do not have permission to place this document"}),
    [](const auto& info) { return std::string(info.param.name); });

// A list box of the platform holds more than 32767 items: every page of a
// longer document is in the strip.
TEST_F(OptionsDialog, EveryPageOfADocumentBeyond32767PagesIsListed) {
  std::vector<HandPage> hand(32768);
  std::string pdf = scratch_.Path("many.pdf");
  WriteHandPdf(pdf, hand);
  int count = 0;
  std::string line;
  script_.On(IDD_IMPORT_PDF, [&](HWND d) {
    count = static_cast<int>(SendMessageA(GetDlgItem(d, IDC_PAGE_LIST), LB_GETCOUNT, 0, 0));
    line = TextOf(GetDlgItem(d, IDC_STATUS_LINE));
  });
  Press(IDD_IMPORT_PDF, IDCANCEL);
  EXPECT_EQ(RunOptions(pdf), 0);
  EXPECT_EQ(count, 32768);
  EXPECT_EQ(line, "Selected Page: 1 of 32768");
}

// A host whose owner window is gone: no dialog can be made, and the command
// fails instead of handing back a choice nobody made.
TEST_F(OptionsDialog, NoDialogWithoutAnOwnerThatExists) {
  std::string pdf = DistinctPagesPdf("a.pdf", 3);
  HWND gone = CreateWindowExA(0, "#32770", "Gone", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              nullptr, nullptr);
  ASSERT_TRUE(DestroyWindow(gone));
  std::unique_ptr<FilterRecord> record = OptionsRecord(pdf);
  record->parentWindow = gone;
  EXPECT_EQ(Call(CmdOptions, record.get()), 0);
  EXPECT_EQ(record->status, StatusFailed);
  EXPECT_EQ(Win32UnattendedDialogs(), 0);
}

}  // namespace
