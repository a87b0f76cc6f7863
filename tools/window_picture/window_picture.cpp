// SPDX-License-Identifier: GPL-2.0-or-later
#include "window_picture.h"

namespace {

constexpr int kSteadyTries = 20;
constexpr DWORD kSteadyPause = 50;  // ms between two reads of the screen

// The pointer to a corner of the screen outside the window, where it shows
// no tooltip and no hover look.
void ParkPointer(const RECT& window) {
  POINT corner = {GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1};
  if (PtInRect(&window, corner)) corner = {0, 0};
  SetCursorPos(corner.x, corner.y);
}

BOOL CALLBACK PopToolTip(HWND window, LPARAM) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpiA(name, TOOLTIPS_CLASSA) == 0) SendMessageA(window, TTM_POP, 0, 0);
  return TRUE;
}

// The screen's pixels in the rectangle.
bool ReadScreen(const RECT& area, WindowPicture* picture) {
  HDC screen = GetDC(nullptr);
  bool read = DrawIntoPicture(
      area.right - area.left, area.bottom - area.top,
      [&](HDC memory) {
        return BitBlt(memory, 0, 0, area.right - area.left, area.bottom - area.top, screen,
                      area.left, area.top, SRCCOPY) != 0;
      },
      picture);
  ReleaseDC(nullptr, screen);
  return read;
}

}  // namespace

bool DrawIntoPicture(int32_t width, int32_t height, const std::function<bool(HDC)>& draw,
                     WindowPicture* picture) {
  if (width <= 0 || height <= 0) return false;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC memory = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool drawn = false;
  if (section) {
    HGDIOBJ previous = SelectObject(memory, section);
    drawn = draw(memory);
    GdiFlush();
    SelectObject(memory, previous);
  }
  if (drawn) {
    picture->width = width;
    picture->height = height;
    picture->rgb.resize(3 * size_t(width) * height);
    const uint8_t* bgrx = static_cast<const uint8_t*>(bits);
    for (size_t pixel = 0; pixel < size_t(width) * height; ++pixel) {
      picture->rgb[3 * pixel] = bgrx[4 * pixel + 2];
      picture->rgb[3 * pixel + 1] = bgrx[4 * pixel + 1];
      picture->rgb[3 * pixel + 2] = bgrx[4 * pixel];
    }
  }
  if (section) DeleteObject(section);
  DeleteDC(memory);
  return drawn;
}

// Drawing reaches the screen some time after the window painted it, so the
// picture is the first that two reads in a row agree on, or the last read
// when the window keeps changing.
bool TakeWindowPicture(HWND window, WindowPicture* picture) {
  RECT area;
  if (!GetWindowRect(window, &area)) return false;
  ParkPointer(area);
  EnumThreadWindows(GetWindowThreadProcessId(window, nullptr), PopToolTip, 0);
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  WindowPicture previous;
  for (int attempt = 0; attempt < kSteadyTries; ++attempt) {
    if (!ReadScreen(area, picture)) return false;
    if (attempt > 0 && picture->rgb == previous.rgb) return true;
    previous = *picture;
    Sleep(kSteadyPause);
  }
  return true;
}
