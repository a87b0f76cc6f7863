// SPDX-License-Identifier: GPL-2.0-or-later
// Script steps from lambdas, for tests that drive dialogs.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "win32_automation.h"

// Turns lambdas into script steps by registering one static callback with the lambda's address as
// its context. The script is cleared at both ends of the object's life, before the lambdas are
// freed.
class Script {
 public:
  Script() { Win32ClearScript(); }
  ~Script() { Win32ClearScript(); }
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  void On(UINT templateId, std::function<void(HWND)> step) {
    // Each function has its own heap block, so the address registered below survives growth of the
    // vector.
    steps_.push_back(std::make_unique<std::function<void(HWND)>>(std::move(step)));
    Win32AddScriptStep(templateId, &Run, steps_.back().get());
  }

 private:
  static void Run(HWND dialog, void* context) { (*(std::function<void(HWND)>*)context)(dialog); }

  std::vector<std::unique_ptr<std::function<void(HWND)>>> steps_;
};
