// SPDX-License-Identifier: GPL-2.0-or-later
// A module that carries the dialog templates, strings and initial data the
// window system tests use.
#include "win32_module.h"

namespace {

WIN32_MODULE_ENTRY(nullptr);

}  // namespace

extern "C" __attribute__((visibility("default"))) HMODULE UiTestModule() {
  return win32ModuleRegistration.handle();
}
