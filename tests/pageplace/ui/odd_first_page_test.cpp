// SPDX-License-Identifier: GPL-2.0-or-later
// First pages whose size leaves the strip without sensible cells: no width
// or no height, far wider than high, far narrower than high.
#include "options_fixture.h"

namespace {

const uint32_t kBlack = 0;

std::string WithFirstPage(const std::string& path, const PdfBox& firstPage) {
  std::vector<HandPage> hand(3);
  hand[0].mediaBox = firstPage;
  for (HandPage& page : hand) page.content = FillRect(0, 0, 612, 792, 1, 0, 0);
  WriteHandPdf(path, hand);
  return path;
}

class DegenerateFirstPage : public OptionsDialog, public ::testing::WithParamInterface<PdfBox> {};

// A first page without width or height has no proportions: the cells are as
// wide as they are high. The page itself shows nothing; the others are
// fitted into their cells and named by the tooltips.
TEST_P(DegenerateFirstPage, GivesSquareCells) {
  std::string pdf = WithFirstPage(scratch_.Path("degenerate.pdf"), GetParam());
  RECT cell = {};
  Pixels strip;
  std::string line;
  script_.On(IDD_IMPORT_PDF, [&](HWND d) {
    HWND list = GetDlgItem(d, IDC_PAGE_LIST);
    cell = ItemRect(list, 0);
    strip = CopyPixels(list);
    line = TextOf(GetDlgItem(d, IDC_STATUS_LINE));
    Win32MoveMouse(list, (cell.right - cell.left) * 3 / 2, 20);
  });
  char tip[32] = "";
  script_.On(IDD_IMPORT_PDF, [&](HWND) { Win32GetVisibleTip(tip, sizeof tip); });
  Press(IDD_IMPORT_PDF, IDOK);
  EXPECT_EQ(RunOptions(pdf), 1);
  EXPECT_EQ(cell.right - cell.left, cell.bottom - cell.top);
  EXPECT_EQ(line, "Selected Page: 1 of 3");
  EXPECT_STREQ(tip, "Page 2");
  int painted = 0;
  for (int y = cell.top; y < cell.bottom; ++y)
    for (int x = cell.left + 1; x < cell.right; ++x) painted += strip.At(x, y) != kBlack;
  EXPECT_EQ(painted, 0) << "the selected first page is its inverted background";
  EXPECT_EQ(strip.At(cell.right + 2, 2), 0x00FF0000u) << "page 2 is drawn";
}

INSTANTIATE_TEST_SUITE_P(OptionsDialog, DegenerateFirstPage,
                         ::testing::Values(PdfBox{0, 0, 0, 792}, PdfBox{0, 0, 612, 0}),
                         [](const auto& info) {
                           return info.param.right == 0 ? std::string("NoWidth") : "NoHeight";
                         });

// A first page far wider than high gives one cell as wide as the strip
// holds, not one whose edges leave the range of the list's coordinates.
TEST_F(OptionsDialog, VeryWideFirstPageGivesTheWidestCell) {
  std::string pdf = WithFirstPage(scratch_.Path("wide.pdf"), {0, 0, 14400, 1});
  RECT cell = {};
  char tip[32] = "";
  script_.On(IDD_IMPORT_PDF, [&](HWND d) {
    HWND list = GetDlgItem(d, IDC_PAGE_LIST);
    cell = ItemRect(list, 0);
    Win32MoveMouse(list, 30, 20);
  });
  script_.On(IDD_IMPORT_PDF, [&](HWND) { Win32GetVisibleTip(tip, sizeof tip); });
  Press(IDD_IMPORT_PDF, IDOK);
  EXPECT_EQ(RunOptions(pdf), 1);
  EXPECT_EQ(cell.right - cell.left, 32767);
  EXPECT_STREQ(tip, "Page 1");
}

// A first page far narrower than high gives cells of no width: the strip
// shows nothing and has no tips, but the keys still choose a page.
TEST_F(OptionsDialog, CellsWithoutWidthStillLetTheKeysChoose) {
  std::string pdf = WithFirstPage(scratch_.Path("hair.pdf"), {0, 0, 1, 14400});
  RECT cell = {};
  std::vector<std::string> lines;
  script_.On(IDD_IMPORT_PDF, [&](HWND d) {
    HWND list = GetDlgItem(d, IDC_PAGE_LIST);
    cell = ItemRect(list, 0);
    lines.push_back(TextOf(GetDlgItem(d, IDC_STATUS_LINE)));
    Win32MoveMouse(list, 3, 20);
    Win32PressKey(list, VK_RIGHT);
    Win32PressKey(list, VK_RIGHT);
  });
  bool tipShown = true;
  script_.On(IDD_IMPORT_PDF, [&](HWND d) {
    char tip[32];
    tipShown = Win32GetVisibleTip(tip, sizeof tip);
    lines.push_back(TextOf(GetDlgItem(d, IDC_STATUS_LINE)));
  });
  Press(IDD_IMPORT_PDF, IDOK);
  EXPECT_EQ(RunOptions(pdf), 1);
  EXPECT_EQ(cell.right - cell.left, 0);
  EXPECT_FALSE(tipShown);
  EXPECT_EQ(lines, (std::vector<std::string>{"Selected Page: 1 of 3", "Selected Page: 3 of 3"}));
  auto record = RecordFor(pdf);
  ASSERT_EQ(Call(CmdGetInfo, record.get()), 1);
  EXPECT_EQ(record->width, 612) << "page 3 is placed";
}

}  // namespace
