// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/system_message.h"

// Gives the system's text for a Windows error code without its trailing line break, or "error 5"
// for code 5 when there is none.
std::string SystemMessage(DWORD code) {
  char text[256] = "";
  // Inserts such as %1 stay as they are, since no arguments are passed.
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                code, 0, text, sizeof text, nullptr);
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) --length;
  if (length == 0) return "error " + std::to_string(code);
  return std::string(text, length);
}
