// Pictures of the import dialog of the built pageplace.dll as a screen shows
// it: the program runs on a screen of its own (cmake/wine-desktop), and the
// pictures are read back from it as the demo takes its picture of the
// dialog.
#include <png.h>

#include <string>
#include <vector>

#include "import_dialog_fixture.h"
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

// A picture as a PNG file keeps every pixel; a file that cannot be made is
// an error naming it.
TEST(WindowPicturePng, KeepsEveryPixel) {
  WindowPicture picture;
  picture.width = 5;
  picture.height = 3;
  for (int value = 0; value < 3 * 5 * 3; ++value) picture.rgb.push_back(uint8_t(value * 17));
  char folder[MAX_PATH], name[MAX_PATH];
  GetTempPathA(sizeof folder, folder);
  GetTempFileNameA(folder, "png", 0, name);
  std::string error;
  ASSERT_TRUE(WritePicturePng(picture, name, &error)) << error;
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, name)) << image.message;
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> read(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr)) << image.message;
  EXPECT_EQ(image.width, 5u);
  EXPECT_EQ(image.height, 3u);
  EXPECT_EQ(read, picture.rgb);
  EXPECT_FALSE(WritePicturePng(picture, std::string(folder) + "no such folder\\a.png", &error));
  EXPECT_NE(error.find("no such folder"), std::string::npos) << error;
  DeleteFileA(name);
}

}  // namespace
