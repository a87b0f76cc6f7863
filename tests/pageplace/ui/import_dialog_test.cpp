// SPDX-License-Identifier: GPL-2.0-or-later
// The import dialog through FilterEntry(CmdOptions): the status line, the
// choices handed back, the remembered page, the messages and help.
#include <string.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "options_fixture.h"

namespace {

using ImportDialog = OptionsDialog;

HWND List(HWND dialog) { return GetDlgItem(dialog, 1001); }
HWND Combo(HWND dialog) { return GetDlgItem(dialog, 1002); }
std::string StatusLine(HWND dialog) { return TextOf(GetDlgItem(dialog, 1003)); }

// Home, then the right arrow: the list scrolls to the item it selects.
void SelectWithKeys(HWND list, int index) {
  // Home puts the selection on item 0 whatever page the dialog opened with, so index presses of
  // the right arrow end exactly on index.
  Win32PressKey(list, VK_HOME);
  for (int i = 0; i < index; ++i) Win32PressKey(list, VK_RIGHT);
}

// Steps queued with script_.On and Press run in order on the dialog that RunOptions opens, so they
// have to be queued before that call. Two steps are used here: the first reads the line and then
// clicks, the second reads what the click left. Cancel makes RunOptions return 0.
TEST_F(ImportDialog, StatusLineFollowsTheSelection) {
  std::string pdf = DistinctPagesPdf("nine.pdf", 9);
  std::vector<std::string> lines;
  script_.On(IDD_IMPORT_PDF, [&](HWND dialog) {
    lines.push_back(StatusLine(dialog));
    EXPECT_TRUE(Win32ClickListItem(List(dialog), 2));
  });
  script_.On(IDD_IMPORT_PDF, [&](HWND dialog) { lines.push_back(StatusLine(dialog)); });
  Press(IDD_IMPORT_PDF, IDCANCEL);
  EXPECT_EQ(RunOptions(pdf), 0);
  EXPECT_EQ(lines, (std::vector<std::string>{"Selected Page: 1 of 9", "Selected Page: 3 of 9"}));
}

// One way of leaving the dialog, with the result of the command and the choice that must be in
// force afterwards. A Choice is the page index first and the resolution index second, so {4, 1} is
// page 5 at 96 DPI.
struct ChoiceCase {
  const char* name;
  std::function<void(HWND)> act;  // run on the dialog
  int finish;                     // the button pressed then, 0 for none
  int result;
  Choice choice;
};

// Before each case the file's choice is page 2 at 96 DPI.
TEST_F(ImportDialog, ChoicesComeBackOnlyWhenTheDialogIsAccepted) {
  const Choice before = {1, 1};
  const ChoiceCase cases[] = {
      {"page 5 and OK", [](HWND d) { Win32ClickListItem(List(d), 4); }, IDOK, 1, {4, 1}},
      {"300 DPI and OK", [](HWND d) { Win32SelectComboItem(Combo(d), 3); }, IDOK, 1, {1, 3}},
      {"72 DPI and OK", [](HWND d) { Win32SelectComboItem(Combo(d), 0); }, IDOK, 1, {1, 0}},
      {"OK alone", [](HWND) {}, IDOK, 1, before},
      {"page 4, 120 DPI and Cancel",
       [](HWND d) {
         Win32ClickListItem(List(d), 3);
         Win32SelectComboItem(Combo(d), 2);
       },
       IDCANCEL, 0, before},
      {"double-click on page 6",
       [](HWND d) { Win32DoubleClickListItem(List(d), 5); },
       0,
       1,
       {5, 1}},
      {"Enter", [](HWND d) { Win32PressKey(List(d), VK_RETURN); }, 0, 1, before},
      {"Escape", [](HWND d) { Win32PressKey(List(d), VK_ESCAPE); }, 0, 0, before},
  };
  std::string pdf = DistinctPagesPdf("seven.pdf", 7);
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case first accepts the same starting choice, so its outcome does not depend on what the
    // case before it left remembered.
    script_.On(IDD_IMPORT_PDF, [](HWND d) {
      Win32ClickListItem(List(d), 1);
      Win32SelectComboItem(Combo(d), 1);
    });
    Press(IDD_IMPORT_PDF, IDOK);
    ASSERT_EQ(RunOptions(pdf), 1);
    ASSERT_EQ(ChoiceOf(pdf, 7), before);

    script_.On(IDD_IMPORT_PDF, c.act);
    // Double-click, Enter and Escape close the dialog themselves. A button press queued for them
    // would stay pending and fail the check below.
    if (c.finish) Press(IDD_IMPORT_PDF, c.finish);
    // Starts at -1 so that the 0 expected below must have been written by the command, also when
    // the dialog is cancelled.
    int32_t status = -1;
    EXPECT_EQ(RunOptions(pdf, &status), c.result);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ChoiceOf(pdf, 7), c.choice);
    // A pending step means the dialog closed too early or never opened; an unattended dialog means
    // one came up with no step to serve it.
    EXPECT_EQ(Win32PendingScriptSteps(), 0);
    EXPECT_EQ(Win32UnattendedDialogs(), 0);
    // Leftover steps of a failed case would otherwise run in the next case's dialog.
    Win32ClearScript();
  }
}

// A page accepted in a nine-page document, and what the dialog selects once the file at that path
// has been replaced.
struct RememberedCase {
  int chosen;      // page index accepted on the first document
  int pagesAfter;  // pages of the document written to the same path
  int selected;    // the selection the dialog then opens with
  const char* line;
};

class RememberedPage : public OptionsDialog,
                       public ::testing::WithParamInterface<RememberedCase> {};

TEST_P(RememberedPage, AtOrBeyondTheCountSelectsPageOne) {
  const RememberedCase& c = GetParam();
  std::string pdf = DistinctPagesPdf("doc.pdf", 9);
  script_.On(IDD_IMPORT_PDF, [&](HWND d) { SelectWithKeys(List(d), c.chosen); });
  Press(IDD_IMPORT_PDF, IDOK);
  ASSERT_EQ(RunOptions(pdf), 1);
  // Writes over the same path. The remembered page goes with the path, so it survives the change
  // of contents and has to be checked against the new page count.
  DistinctPagesPdf("doc.pdf", c.pagesAfter);

  // LB_GETCURSEL answers -1 when nothing is selected, so -2 can only mean that the step did not
  // run.
  int selected = -2;
  std::string line;
  script_.On(IDD_IMPORT_PDF, [&](HWND d) {
    selected = static_cast<int>(SendMessageA(List(d), LB_GETCURSEL, 0, 0));
    line = StatusLine(d);
  });
  Press(IDD_IMPORT_PDF, IDOK);
  EXPECT_EQ(RunOptions(pdf), 1);
  EXPECT_EQ(selected, c.selected);
  EXPECT_EQ(line, c.line);
  // The page accepted with OK is the corrected one, and the resolution stays at index 0 because no
  // step touched it.
  EXPECT_EQ(ChoiceOf(pdf, c.pagesAfter), (Choice{c.selected, 0}));
}

// Index 3 of 3 pages is the boundary: it is the first index past the end and falls back to page
// one, while index 2 is the last page and is kept.
INSTANTIATE_TEST_SUITE_P(ImportDialog, RememberedPage,
                         ::testing::Values(RememberedCase{8, 3, 0, "Selected Page: 1 of 3"},
                                           RememberedCase{3, 3, 0, "Selected Page: 1 of 3"},
                                           RememberedCase{2, 3, 2, "Selected Page: 3 of 3"},
                                           RememberedCase{5, 9, 5, "Selected Page: 6 of 9"}),
                         [](const auto& info) {
                           return "Page" + std::to_string(info.param.chosen + 1) + "Of" +
                                  std::to_string(info.param.pagesAfter);
                         });

// A file name whose path behind prefix (a folder and its slash) has exactly
// length bytes, in folders of 199-byte names made on the way.
std::string NameOfPathLength(const std::string& prefix, size_t length) {
  // The prefix must be at least five bytes shorter than length, or the unsigned subtractions wrap.
  // Each folder uses 200 bytes with its slash, and the loop stops with 6 to 205 bytes left, so the
  // file name has at least two letters before ".pdf" and stays within the usual 255-byte limit for
  // a name. With 206 bytes left, one folder is added and the file is "ff.pdf".
  std::string name;
  size_t left = length - prefix.size();
  while (left > 205) {
    name += std::string(199, 'd') + "/";
    left -= 200;
  }
  std::filesystem::create_directories(prefix + name);
  return name + std::string(left - 4, 'f') + ".pdf";
}

// The whole path is remembered, so the choice holds for a path of any
// length a system allows.
TEST_F(ImportDialog, ChoiceHoldsForPathsOfAnyLength) {
  // 259 to 261 lie on both sides of the 260-byte path length customary on Windows, where a fixed
  // buffer would cut the path; 4000 is far beyond it.
  for (size_t length : {size_t{259}, size_t{260}, size_t{261}, size_t{4000}}) {
    SCOPED_TRACE(length);
    std::string pdf = DistinctPagesPdf(NameOfPathLength(scratch_.Path(""), length), 4);
    ASSERT_EQ(pdf.size(), length);
    script_.On(IDD_IMPORT_PDF, [](HWND d) {
      Win32ClickListItem(List(d), 2);
      Win32SelectComboItem(Combo(d), 3);
    });
    Press(IDD_IMPORT_PDF, IDOK);
    ASSERT_EQ(RunOptions(pdf), 1);
    EXPECT_EQ(ChoiceOf(pdf, 4), (Choice{2, 3}));
    // Asked a second time because reading the choice must not use it up.
    EXPECT_EQ(ChoiceOf(pdf, 4), (Choice{2, 3})) << "and for the command after that";
    EXPECT_EQ(Win32PendingScriptSteps(), 0);
  }
}

// No button press is queued: the double-click alone has to close the dialog with 1, even though
// the page was already selected.
TEST_F(ImportDialog, OnePageDocumentShowsOneThumbnailAndADoubleClickAccepts) {
  std::string pdf = DistinctPagesPdf("one.pdf", 1);
  int count = 0;
  std::string line;
  script_.On(IDD_IMPORT_PDF, [&](HWND d) {
    count = static_cast<int>(SendMessageA(List(d), LB_GETCOUNT, 0, 0));
    line = StatusLine(d);
    EXPECT_TRUE(Win32DoubleClickListItem(List(d), 0));
  });
  EXPECT_EQ(RunOptions(pdf), 1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(line, "Selected Page: 1 of 1");
  EXPECT_EQ(Win32UnattendedDialogs(), 0);
}

// Every column is as wide as page 1 is at the full item height; the items
// leave the horizontal scroll bar its room below them.
TEST_F(ImportDialog, ColumnsTakeTheProportionsOfPageOne) {
  const struct {
    PdfPageSize first;
    PdfPageSize other;
  } cases[] = {{{612, 792}, {792, 612}}, {{792, 612}, {612, 792}}, {{200, 800}, {800, 800}}};
  for (const auto& c : cases) {
    // Forty pages overflow the list, so it has a horizontal scroll bar. The pages after the first
    // have other proportions, so a column sized from its own page would show.
    std::vector<PdfPageSize> sizes(40, c.other);
    sizes[0] = c.first;
    std::string pdf = PagesPdf("cells.pdf", sizes);
    RECT first = {}, last = {}, client = {};
    int itemHeight = 0;
    script_.On(IDD_IMPORT_PDF, [&](HWND d) {
      first = ItemRect(List(d), 0);
      last = ItemRect(List(d), 3);
      GetClientRect(List(d), &client);
      itemHeight = static_cast<int>(SendMessageA(List(d), LB_GETITEMHEIGHT, 0, 0));
    });
    Press(IDD_IMPORT_PDF, IDCANCEL);
    EXPECT_EQ(RunOptions(pdf), 0);
    // The product is cut to whole pixels. With an item height of 100, a 612 x 792 first page would
    // give 77.27 and so a column of 77.
    int width = static_cast<int>(c.first.width * (itemHeight / c.first.height));
    EXPECT_EQ(first.right - first.left, width) << c.first.width << " x " << c.first.height;
    EXPECT_EQ(last.right - last.left, width);
    EXPECT_EQ(first.bottom, itemHeight);
    // The client area leaves out the scroll bar, so its height equals the item height when the
    // items have been shrunk to make room for the bar.
    EXPECT_EQ(client.bottom, itemHeight) << "the scroll bar takes the rest";
  }
}

enum class Document { Locked, LockedNoPrint, OpenNoPrint, NotPdf, Plain };

// One way for the options command to fail before the import dialog appears, with the status and
// the message boxes expected, in order.
struct FailureCase {
  const char* name;
  Document document;
  const char* typed;  // typed into the password dialog; null: Cancel there
  int32_t failCode;   // raised by PDDocOpen when nonzero
  int32_t status;
  std::vector<std::string> messages;
};

class OptionsFailure : public OptionsDialog {
 protected:
  // Writes the document for a case and returns its path. The encrypted kinds take the user
  // password, the owner password and whether printing is allowed; an empty user password gives a
  // file that opens unasked but still carries the restriction.
  std::string Make(Document document) {
    std::string plain = DistinctPagesPdf("plain.pdf", 2);
    std::string out = scratch_.Path("made.pdf");
    switch (document) {
      case Document::Locked:
        QpdfEncrypt(plain, out, "pw", "owner", true);
        break;
      case Document::LockedNoPrint:
        QpdfEncrypt(plain, out, "pw", "owner", false);
        break;
      case Document::OpenNoPrint:
        QpdfEncrypt(plain, out, "", "owner", false);
        break;
      case Document::NotPdf:
        std::ofstream(out) << "plain text\n";
        break;
      case Document::Plain:
        return plain;
    }
    return out;
  }
  // OpenNoPrint is left out on purpose: its user password is empty, so no password dialog comes,
  // and a step queued for one would stay pending.
  static bool AsksPassword(Document document) {
    return document == Document::Locked || document == Document::LockedNoPrint;
  }
};

TEST_F(OptionsFailure, WrongPasswordAndMissingPermissionAreTold) {
  const char* kWrong = "That is not the correct password";
  const char* kNoPermission = "You do not have permission to place this document";
  // Cancelling the password dialog is told the same way as a wrong password. A file that is not a
  // PDF and other library errors set a status without a message, which is why their lists are
  // empty.
  const FailureCase cases[] = {
      {"wrong password", Document::Locked, "wrong", 0, StatusReadError, {kWrong}},
      {"cancelled password", Document::Locked, nullptr, 0, StatusReadError, {kWrong}},
      {"printing forbidden", Document::OpenNoPrint, nullptr, 0, StatusReadError, {kNoPermission}},
      {"printing forbidden behind a password",
       Document::LockedNoPrint,
       "pw",
       0,
       StatusReadError,
       {kNoPermission}},
      {"not a PDF", Document::NotPdf, nullptr, 0, StatusUnsupported, {}},
      {"other library failure",
       Document::Plain,
       nullptr,
       PdfErrorCode(13, 32),
       StatusCode24979,
       {}},
      {"password error of another top byte",
       Document::Plain,
       nullptr,
       static_cast<int32_t>(0x12030027),
       StatusReadError,
       {kWrong}},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string pdf = Make(c.document);
    if (AsksPassword(c.document)) {
      if (c.typed) {
        TypePassword(c.typed);
      } else {
        Press(IDD_PASSWORD, IDCANCEL);
      }
    }
    if (c.failCode) PlacedTestFailCall("PDDocOpen", 1, c.failCode);
    int32_t status = 0;
    EXPECT_EQ(RunOptions(pdf, &status), 0);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(MessageBoxTexts(), c.messages);
    EXPECT_EQ(Win32PendingScriptSteps(), 0);
    EXPECT_EQ(Win32UnattendedDialogs(), 0) << "the import dialog never came";
    // Script, message boxes and armed failures are shared by the cases of this loop, so all three
    // are reset before the next one.
    Win32ClearScript();
    Win32ClearMessageBoxes();
    PlacedTestClearFailures();
  }
}

struct HelpCase {
  int control;
  DWORD helpId;
};

class Help : public OptionsDialog, public ::testing::WithParamInterface<HelpCase> {};

// F1 and a right click on a control each have to reach the host through a service of their own:
// ShowHelp with a HELPINFO, ShowContextHelp with the window message's parameters.
TEST_P(Help, RequestsGoToTheHostWithTheHelpPath) {
  std::string pdf = DistinctPagesPdf("a.pdf", 3);
  HWND control = nullptr;
  POINT screen = {};
  script_.On(IDD_IMPORT_PDF, [&](HWND d) {
    control = GetDlgItem(d, GetParam().control);
    EXPECT_TRUE(Win32PressF1(control));
    EXPECT_TRUE(Win32RightClickAt(control, 4, 5));
    screen = {4, 5};
    // The click is given in the control's client coordinates, but the context help message carries
    // screen coordinates, so the point is converted while the dialog still exists.
    ClientToScreen(control, &screen);
  });
  Press(IDD_IMPORT_PDF, IDCANCEL);
  EXPECT_EQ(RunOptions(pdf), 0);

  HINSTANCE filter = GetModuleHandleA(PAGEPLACE_LIBRARY);
  ASSERT_NE(filter, nullptr);
  // Must be an ASSERT, since the lines below index both requests; F1 was pressed first and so is
  // request 0.
  ASSERT_EQ(helpRequests_.size(), 2u);
  const HelpRequest& help = helpRequests_[0];
  EXPECT_EQ(help.service, "ShowHelp");
  EXPECT_EQ(help.module, filter);
  EXPECT_EQ(help.helpPath, kHelpPath);
  EXPECT_EQ(help.contextId, 14125);
  EXPECT_EQ(help.info.cbSize, sizeof(HELPINFO));
  EXPECT_EQ(help.info.iCtrlId, GetParam().control);
  EXPECT_EQ(help.info.hItemHandle, control);
  EXPECT_EQ(help.info.dwContextId, GetParam().helpId) << std::hex << help.info.dwContextId;

  const HelpRequest& context = helpRequests_[1];
  EXPECT_EQ(context.service, "ShowContextHelp");
  EXPECT_EQ(context.module, filter);
  EXPECT_EQ(context.helpPath, kHelpPath);
  EXPECT_EQ(context.wParam, reinterpret_cast<WPARAM>(control));
  EXPECT_EQ(context.lParam, MAKELPARAM(screen.x, screen.y));
  EXPECT_EQ(context.contextId, 14125);

  std::vector<ServiceCall> asked = host_->Log().CallsOf("GetHelpPath");
  // Two help requests but one lookup: the path is fetched once and kept for the dialog's life.
  ASSERT_EQ(asked.size(), 1u) << "asked once, when the dialog opens";
  EXPECT_EQ(asked[0].args.back(), "260");
}

// A host that fills the whole buffer leaves no room for the text's end: the
// dialog ends it in its last byte, so the host never reads past the buffer.
int WINAPI FillWholeBuffer(FilterRecord*, char* buffer, int32_t size) {
  // Writes all size bytes and no terminator, which a well-behaved host would not do.
  memset(buffer, 'h', static_cast<size_t>(size));
  return 1;
}

TEST_F(ImportDialog, HelpPathIsEndedWithinItsBuffer) {
  services_.GetHelpPath = FillWholeBuffer;
  std::string pdf = DistinctPagesPdf("a.pdf", 1);
  script_.On(IDD_IMPORT_PDF, [](HWND d) { Win32PressF1(List(d)); });
  Press(IDD_IMPORT_PDF, IDCANCEL);
  EXPECT_EQ(RunOptions(pdf), 0);
  ASSERT_EQ(helpRequests_.size(), 1u);
  // The buffer has 260 bytes and the last one is overwritten with the terminator, so 259 letters
  // remain.
  EXPECT_EQ(helpRequests_[0].helpPath, std::string(259, 'h'));
}

INSTANTIATE_TEST_SUITE_P(ImportDialog, Help,
                         ::testing::Values(HelpCase{IDC_PAGE_LIST, HELPID_PAGE_LIST},
                                           HelpCase{IDC_RESOLUTION, HELPID_RESOLUTION}),
                         [](const auto& info) {
                           return "Control" + std::to_string(info.param.control);
                         });

}  // namespace
