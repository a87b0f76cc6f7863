// SPDX-License-Identifier: GPL-2.0-or-later
// What the class library tests share: the registered test module, a host
// window and a script, and the helpers that read windows.
#pragma once

#include <gtest/gtest.h>

#include "afxcmn.h"
#include "afxext.h"
#include "dialog_script.h"
#include "window_reading.h"

extern "C" AFX_EXTENSION_MODULE* MfcTestExtension();

class MfcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(MfcTestExtension()->bInitialized);
    host = ::CreateWindowExA(0, "#32770", "Host", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    Win32ClearMessageBoxes();
  }
  void TearDown() override {
    EXPECT_TRUE(::DestroyWindow(host));
    Win32ClearMessageBoxes();
  }

  HWND host = nullptr;
  Script script;
};
