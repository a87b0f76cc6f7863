// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures of the import dialog of the built pageplace.dll as a screen shows
// it: the program runs on a screen of its own (cmake/wine-desktop), and the
// pictures are read back from it as filterhost.exe place --screenshot takes
// them.
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "host/rgb_image.h"
#include "import_dialog_fixture.h"
#include "program_run.h"
#include "temp_folder.h"
#include "window_picture.h"

namespace {

// The page's cell in a picture of the dialog, cut to the part of it that
// the strip shows.
RECT CellInPicture(HWND dialog, int index) {
  RECT cell, shown, window;
  SendMessageA(List(dialog), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&cell));
  GetClientRect(List(dialog), &shown);
  IntersectRect(&cell, &cell, &shown);
  MapWindowPoints(List(dialog), nullptr, reinterpret_cast<POINT*>(&cell), 2);
  GetWindowRect(dialog, &window);
  OffsetRect(&cell, -window.left, -window.top);
  return cell;
}

// A pixel of the dialog's own face, just inside its client area.
POINT FaceInPicture(HWND dialog) {
  POINT face = {2, 2};
  ClientToScreen(dialog, &face);
  RECT window;
  GetWindowRect(dialog, &window);
  return {face.x - window.left, face.y - window.top};
}

// The dialog as it shows with one page chosen: the picture and where the
// cells of the pages and the face lie in it.
struct Shot {
  WindowPicture picture;
  RECT cells[kPages] = {};
  POINT face = {};
  SIZE window = {};
};

Shot TakeShot(HWND dialog) {
  Shot shot;
  EXPECT_TRUE(TakeWindowPicture(dialog, &shot.picture));
  for (int index = 0; index < kPages; ++index) shot.cells[index] = CellInPicture(dialog, index);
  shot.face = FaceInPicture(dialog);
  RECT window;
  GetWindowRect(dialog, &window);
  shot.window = {window.right - window.left, window.bottom - window.top};
  return shot;
}

COLORREF ColourAt(const WindowPicture& picture, int32_t x, int32_t y) {
  const uint8_t* pixel = picture.Pixel(x, y);
  return RGB(pixel[0], pixel[1], pixel[2]);
}

// Pixels of the page's cell in one picture that are not the same pixel of
// the other picture, or not its inverse; -1 when the cell does not show
// alike in both.
int Unlike(const Shot& one, const Shot& other, int index, bool inverted) {
  const RECT& a = one.cells[index];
  const RECT& b = other.cells[index];
  if (IsRectEmpty(&a) || a.right - a.left != b.right - b.left ||
      a.bottom - a.top != b.bottom - b.top)
    return -1;
  const COLORREF flip = inverted ? 0xFFFFFF : 0;
  int unlike = 0;
  for (int32_t y = 0; y < a.bottom - a.top; ++y)
    for (int32_t x = 0; x < a.right - a.left; ++x)
      if (ColourAt(one.picture, a.left + x, a.top + y) !=
          (ColourAt(other.picture, b.left + x, b.top + y) ^ flip))
        ++unlike;
  return unlike;
}

TEST_F(ImportDialog, PicturesShowTheChosenPageInvertedInTheStrip) {
  Shot seventh, sixth;
  EXPECT_EQ(RunOptions([&](HWND dialog) {
              ClickPage(dialog, 6);
              ChooseResolution(dialog, 2);
              seventh = TakeShot(dialog);
              ClickPage(dialog, 5);
              sixth = TakeShot(dialog);
              Key(List(dialog), VK_RETURN);
            }),
            1);
  ASSERT_EQ(seventh.picture.width, seventh.window.cx);
  ASSERT_EQ(seventh.picture.height, seventh.window.cy);
  ASSERT_EQ(seventh.picture.rgb.size(), 3 * size_t(seventh.window.cx) * seventh.window.cy);
  // Drawn by the window system, not an empty screen: the dialog's face where
  // it shows, a caption above it in another colour.
  EXPECT_EQ(ColourAt(seventh.picture, seventh.face.x, seventh.face.y), GetSysColor(COLOR_BTNFACE));
  EXPECT_NE(ColourAt(seventh.picture, seventh.window.cx / 2, seventh.face.y / 2),
            GetSysColor(COLOR_BTNFACE));
  // Choosing page 6 turned page 7's cell back and page 6's cell over; page
  // 5, which the choice did not touch, looks the same in both.
  EXPECT_EQ(Unlike(seventh, sixth, 6, true), 0);
  EXPECT_EQ(Unlike(seventh, sixth, 5, true), 0);
  EXPECT_EQ(Unlike(seventh, sixth, 4, false), 0);
  const Choice chosen = Chosen();
  EXPECT_EQ(chosen.page, 5);
  EXPECT_EQ(chosen.resolution, 2);
}

// Where the part lies in the whole, pixel for pixel; false when nowhere.
bool FindWithin(const RgbImage& whole, const RgbImage& part, POINT* at) {
  const size_t partRow = 3 * size_t(part.width), wholeRow = 3 * size_t(whole.width);
  for (int32_t y = 0; y + part.height <= whole.height; ++y)
    for (int32_t x = 0; x + part.width <= whole.width; ++x) {
      int32_t row = 0;
      while (row < part.height && memcmp(&whole.pixels[(y + row) * wholeRow + 3 * size_t(x)],
                                         &part.pixels[row * partRow], partRow) == 0)
        ++row;
      if (row == part.height) {
        *at = {x, y};
        return true;
      }
    }
  return false;
}

// The first and last column of the top row of the image that are black, or
// -1 for both when none is.
std::pair<int32_t, int32_t> BlackInTopRow(const RgbImage& image) {
  int32_t first = -1, last = -1;
  for (int32_t x = 0; x < image.width; ++x)
    if (image.pixels[3 * x] == 0 && image.pixels[3 * x + 1] == 0 && image.pixels[3 * x + 2] == 0) {
      if (first < 0) first = x;
      last = x;
    }
  return {first, last};
}

// filterhost.exe place with --screenshot on this screen: the picture is of
// the whole dialog and holds the strip exactly as --thumbnails saved it a
// moment before, with page 7 chosen and shown whole. Page 7 is cut at the
// strip's right edge at first.
TEST_F(ImportDialog, FilterhostSavesTheDialogAsTheScreenShowsIt) {
  TempFolder scratch;
  const ProgramRun run = RunProgram(
      BesideThisProgram("filterhost.exe"),
      {"place", path_, "-o", scratch.Path("out"), "--page", "7", "--dpi", "120", "--thumbnails",
       scratch.Path("strip.png"), "--screenshot", scratch.Path("dialog.png")});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("Selected Page: 7 of 9, 120 DPI"), std::string::npos) << run.out;
  RgbImage strip, dialog;
  std::string error;
  ASSERT_TRUE(ReadPng(scratch.Path("strip.png"), &strip, &error)) << error;
  ASSERT_TRUE(ReadPng(scratch.Path("dialog.png"), &dialog, &error)) << error;
  POINT at = {};
  ASSERT_TRUE(FindWithin(dialog, strip, &at));
  // Above the strip the caption and the dialog's text, below it the status
  // line and the buttons.
  EXPECT_GT(at.y, 2 * GetSystemMetrics(SM_CYCAPTION));
  EXPECT_GT(dialog.height - at.y - strip.height, 2 * GetSystemMetrics(SM_CYCAPTION));
  // The chosen page is white drawn inverted from the top of its cell, which
  // it fills from side to side: black there, away from the strip's edges.
  const auto black = BlackInTopRow(strip);
  EXPECT_GT(black.first, 0);
  EXPECT_LT(black.second, strip.width - 1);
}

}  // namespace
