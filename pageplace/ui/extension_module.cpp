// SPDX-License-Identifier: GPL-2.0-or-later
#include "extension_module.h"

#include "afxext.h"

namespace {

AFX_EXTENSION_MODULE extensionModule = {};

}  // namespace

bool AttachExtensionModule(HINSTANCE module) {
  if (!AfxInitExtensionModule(extensionModule, module)) return false;
  // The class library owns the object from here on and deletes it when the
  // registration ends.
  new CDynLinkLibrary(extensionModule);
  return true;
}

void DetachExtensionModule() { AfxTermExtensionModule(extensionModule); }
