// SPDX-License-Identifier: GPL-2.0-or-later
// What the parts of the class library share.
#pragma once

#include <vector>

#include "afxwin.h"

// The modules of the resource search, in search order.
std::vector<HMODULE> AfxResourceModules();
