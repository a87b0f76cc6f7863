// SPDX-License-Identifier: GPL-2.0-or-later
// What the window system tests share: the test module and a host window
// that owns the dialogs.
#pragma once

#include <gtest/gtest.h>

#include "dialog_script.h"
#include "window_reading.h"
#include "windows.h"

extern "C" HMODULE UiTestModule();
inline HMODULE TestModule() { return UiTestModule(); }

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
