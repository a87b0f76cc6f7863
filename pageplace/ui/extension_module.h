// SPDX-License-Identifier: GPL-2.0-or-later
// pageplace's registration with the class library, which lets the library
// find pageplace's dialog templates and strings.
#pragma once

#include "platform_win32.h"

// Registers the module at process attach; false when the class library
// refuses it, which fails the load.
bool AttachExtensionModule(HINSTANCE module);

// Ends the registration at process detach.
void DetachExtensionModule();
