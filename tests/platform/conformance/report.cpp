// SPDX-License-Identifier: GPL-2.0-or-later
// Output of the cases, one flushed line each.
#include <stdarg.h>
#include <stdio.h>

#include "conformance.h"

namespace {
// Formats values as text and prints each case as "name = answer", counting the lines in
// g_caseCount.
int g_caseCount = 0;
}

int CaseCount() { return g_caseCount; }

void Report(const std::string& name, const std::string& answer) {
  printf("%s = %s\n", name.c_str(), answer.c_str());
  // Flushing keeps the lines already reported if a later case crashes.
  fflush(stdout);
  ++g_caseCount;
}

std::string Text(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  // Longer text is cut to 511 characters and still terminated.
  vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::string BoolText(BOOL value) { return value ? "TRUE" : "FALSE"; }

std::string RectText(const RECT& rect) {
  return Text("(%ld,%ld,%ld,%ld)", (long)rect.left, (long)rect.top, (long)rect.right,
              (long)rect.bottom);
}

std::string QuotedBytes(const char* bytes, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    unsigned char c = (unsigned char)bytes[i];
    // The backslash is escaped too, as \x5C, so literal text can't pass for an escaped byte.
    if (c >= 0x20 && c < 0x7F && c != '\\')
      text += (char)c;
    else
      text += Text("\\x%02X", c);
  }
  return text;
}
