// SPDX-License-Identifier: GPL-2.0-or-later
// Windows only: the system's text for an error code, as messages show it.
#pragma once

#include <string>

#include "platform_win32.h"

// The text without its line end; "error 5" when the system has none for the
// code.
std::string SystemMessage(DWORD code);
