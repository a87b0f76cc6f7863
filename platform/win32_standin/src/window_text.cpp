// SPDX-License-Identifier: GPL-2.0-or-later
// Narrow texts of the window system.
#include <string.h>

#include "window_internal.h"

namespace win32 {

char NarrowChar(uint16_t c) { return c < 0x100 ? (char)c : '?'; }

int CopyText(const std::string& text, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  size_t copied = text.size() < (size_t)size - 1 ? text.size() : (size_t)size - 1;
  memcpy(buffer, text.data(), copied);
  buffer[copied] = '\0';
  return (int)copied;
}

}  // namespace win32
