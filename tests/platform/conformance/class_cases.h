// SPDX-License-Identifier: GPL-2.0-or-later
// What the class library's cases share: pageplace's resources in the
// library's resource search, as the filter registers them.
#pragma once

#include "afxcmn.h"
#include "afxext.h"
#include "owner_window.h"

// Loads the resource module and registers it as an extension module; null
// when it cannot be loaded.
HMODULE RegisterPageplaceResources(AFX_EXTENSION_MODULE* state);
void UnregisterPageplaceResources(AFX_EXTENSION_MODULE* state, HMODULE module);
