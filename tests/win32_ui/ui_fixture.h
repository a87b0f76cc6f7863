// What the window system tests share: the test module, a host window that
// owns the dialogs, and reading a window's pixels.
#pragma once

#include <gtest/gtest.h>

#include "script.h"
#include "windows.h"

extern "C" HMODULE UiTestModule();
inline HMODULE TestModule() { return UiTestModule(); }

// The pixel at x, y of a window's client surface, 0x00RRGGBB.
inline uint32_t PixelAt(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  Win32Surface surface = {};
  uint32_t pixel = 0xFFFFFFFF;
  if (Win32GetSurface(dc, &surface) && x >= 0 && y >= 0 && x < surface.width && y < surface.height)
    pixel = ((const uint32_t*)(surface.pixels + y * surface.stride))[x];
  ReleaseDC(window, dc);
  return pixel;
}

inline std::string TextOf(HWND window) {
  char text[256];
  return Win32GetDisplayedText(window, text, sizeof text) >= 0 ? text : "<gone>";
}

inline RECT RectInParent(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  POINT topLeft = {r.left, r.top}, bottomRight = {r.right, r.bottom};
  ScreenToClient(GetParent(control), &topLeft);
  ScreenToClient(GetParent(control), &bottomRight);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(TestModule(), nullptr);
    host = CreateWindowExA(0, "#32770", "Host", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                           nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    Win32ClearMessageBoxes();
  }
  void TearDown() override {
    EXPECT_TRUE(DestroyWindow(host));
    Win32ClearMessageBoxes();
  }

  HWND host = nullptr;
  Script script;
};
