// SPDX-License-Identifier: GPL-2.0-or-later
// The import dialog of the built pageplace.dll under Windows' own window
// system, driven from a second thread with the messages a person's mouse and
// keyboard make: clicks and double-clicks on the page strip, the scroll bar's
// steps, arrow keys in the resolution list, Enter and Escape.
#include <string>
#include <vector>

#include "import_dialog_fixture.h"
#include "window_picture.h"

namespace {

TEST_F(ImportDialog, PageSevenAt120DpiChosenWithMouseAndKeys) {
  std::vector<std::string> lines;
  EXPECT_EQ(RunOptions([&](HWND dialog) {
              EXPECT_EQ(SendMessageA(List(dialog), LB_GETCOUNT, 0, 0), kPages);
              lines.push_back(StatusLine(dialog));
              ClickPage(dialog, 6);
              ChooseResolution(dialog, 2);
              lines.push_back(StatusLine(dialog));
              Key(List(dialog), VK_RETURN);
            }),
            1);
  EXPECT_EQ(lines, (std::vector<std::string>{"Selected Page: 1 of 9", "Selected Page: 7 of 9"}));
  const Choice chosen = Chosen();
  EXPECT_EQ(chosen.page, 6);
  EXPECT_EQ(chosen.resolution, 2);
}

struct ActCase {
  const char* name;
  std::function<void(HWND)> act;
  int result;
  Choice choice;
};

// Before each case the file's choice is page 2 at 96 DPI.
TEST_F(ImportDialog, ChoicesComeBackOnlyWhenTheDialogIsAccepted) {
  const Choice before = {1, 1};
  const ActCase cases[] = {
      {"page 5 and Enter",
       [](HWND d) {
         ClickPage(d, 4);
         Key(List(d), VK_RETURN);
       },
       1,
       {4, 1}},
      {"300 DPI and Enter",
       [](HWND d) {
         ChooseResolution(d, 3);
         Key(List(d), VK_RETURN);
       },
       1,
       {1, 3}},
      {"double-click on page 9", [](HWND d) { ClickPage(d, 8, true); }, 1, {8, 1}},
      {"page 4, 120 DPI and Escape",
       [](HWND d) {
         ClickPage(d, 3);
         ChooseResolution(d, 2);
         Key(List(d), VK_ESCAPE);
       },
       0, before},
  };
  for (const ActCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(RunOptions([](HWND d) {
                ClickPage(d, 1);
                ChooseResolution(d, 1);
                Key(List(d), VK_RETURN);
              }),
              1);
    const Choice set = Chosen();
    ASSERT_EQ(set.page, before.page);
    ASSERT_EQ(set.resolution, before.resolution);
    EXPECT_EQ(RunOptions(c.act), c.result);
    const Choice chosen = Chosen();
    EXPECT_EQ(chosen.page, c.choice.page);
    EXPECT_EQ(chosen.resolution, c.choice.resolution);
  }
}

// Enter ends the dialog before its loop takes the marker the person posted
// behind the key to see it taken; once the person is stopped no marker of
// its stays in the host thread's queue, where the next person's hook would
// take it for one of its own.
TEST_F(ImportDialog, NothingOfThePersonStaysInTheQueue) {
  EXPECT_EQ(RunOptions([](HWND dialog) { Key(List(dialog), VK_RETURN); }), 1);
  const UINT marker = RegisterWindowMessageA("DialogPersonMarker");
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, marker, marker, PM_REMOVE));
}

// A quit the host's thread gets while the dialog runs ends the dialog
// unaccepted and is posted again, with its exit code, for the host's loop.
TEST_F(ImportDialog, AQuitEndsTheDialogAndStaysForTheHostsLoop) {
  const Choice before = Chosen();
  const DWORD thread = GetCurrentThreadId();
  int32_t status = 0;
  EXPECT_EQ(RunOptions(
                [&](HWND dialog) {
                  ClickPage(dialog, 4);
                  PostThreadMessageA(thread, WM_QUIT, 42, 0);
                },
                &status),
            0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, (WPARAM)42);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "posted once";
  const Choice after = Chosen();
  EXPECT_EQ(after.page, before.page);
  EXPECT_EQ(after.resolution, before.resolution);
}

// The strip as the list draws it, through WM_PRINT: its cells come from the
// pictures kept while the strip was scrolled to page 9 a column at a time,
// most of them cut at the right edge before they came into view. Each page
// is a coloured square in the lower left of its first half on white, so the
// right half of every cell but the selected one, which is inverted, is
// white.
TEST_F(ImportDialog, CellsKeptWhileScrollingShowOnlyTheirPages) {
  WindowPicture strip;
  std::vector<RECT> cells;
  EXPECT_EQ(
      RunOptions([&](HWND dialog) {
        ClickPage(dialog, 8);
        HWND list = List(dialog);
        RECT client = {};
        GetClientRect(list, &client);
        for (int item = 0; item < 8; ++item) {
          RECT cell = {};
          SendMessageA(list, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&cell));
          if (cell.left >= 0 && cell.right <= client.right) cells.push_back(cell);
        }
        EXPECT_TRUE(DrawIntoPicture(
            client.right, client.bottom,
            [&](HDC memory) { return PrintWindow(list, memory, PW_CLIENTONLY) != 0; }, &strip));
        Key(list, VK_ESCAPE);
      }),
      0);
  ASSERT_GE(cells.size(), 2u);
  for (const RECT& cell : cells) {
    int notWhite = 0;
    for (int32_t y = cell.top; y < cell.bottom && y < strip.height; ++y)
      for (int32_t x = (cell.left + cell.right) / 2; x < cell.right; ++x) {
        const uint8_t* pixel = strip.Pixel(x, y);
        notWhite += pixel[0] != 255 || pixel[1] != 255 || pixel[2] != 255;
      }
    EXPECT_EQ(notWhite, 0) << "the cell from " << cell.left;
  }
}

// The strip's tooltips, one tool a visible column, made by the class
// library's tooltip control with Windows' own tooltip class.
TEST_F(ImportDialog, TheStripHasItsTooltips) {
  EXPECT_EQ(RunOptions([](HWND dialog) {
              HWND tips = nullptr;
              EXPECT_TRUE(WaitFor([&] {
                tips = ThreadWindow(GetWindowThreadProcessId(dialog, nullptr), TOOLTIPS_CLASSA,
                                    nullptr);
                return tips != nullptr;
              }));
              if (tips) {
                EXPECT_GT(SendMessageA(tips, TTM_GETTOOLCOUNT, 0, 0), 0);
              }
              Key(List(dialog), VK_ESCAPE);
            }),
            0);
}

}  // namespace
