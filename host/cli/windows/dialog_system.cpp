// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures of real windows: a control through WM_PRINT, a dialog read back
// from the screen. Message boxes come as dialogs, which the driver answers.
#include "dialog_system.h"

#include "host/rgb_image.h"
#include "window_picture.h"

namespace {

bool WritePicture(WindowPicture& picture, const std::string& path, std::string* error) {
  RgbImage image;
  image.width = picture.width;
  image.height = picture.height;
  image.pixels = std::move(picture.rgb);
  return WritePng(path, image, error);
}

}  // namespace

bool SaveControlPicture(HWND control, const std::string& path, std::string* error) {
  RECT client = {};
  GetClientRect(control, &client);
  WindowPicture picture;
  if (!DrawIntoPicture(
          client.right, client.bottom,
          [&](HDC memory) { return PrintWindow(control, memory, PW_CLIENTONLY) != 0; }, &picture)) {
    *error = "the control does not print";
    return false;
  }
  return WritePicture(picture, path, error);
}

bool SaveScreenPicture(HWND dialog, const std::string& path, std::string* error) {
  WindowPicture picture;
  if (!TakeWindowPicture(dialog, &picture)) {
    *error =
        "the dialog cannot be read from the screen: it is gone, or the display has no screen "
        "to read (under Wine its null driver has none; cmake/wine-desktop runs a program on a "
        "screen)";
    return false;
  }
  return WritePicture(picture, path, error);
}

std::vector<std::string> TakeAnsweredMessageBoxes() { return {}; }
