// Windows only: the system's text for an error code, as messages show it.
#pragma once

#include <string>

#include "platform_win32.h"

// The text without its line end and the code after it, "... (error 5)";
// "error 5" alone when the system has no text for the code.
std::string SystemMessage(DWORD code);
