// SPDX-License-Identifier: GPL-2.0-or-later
// The password read from the console, with its echo turned off by
// SetConsoleMode while it is typed.
#include <fcntl.h>
#include <io.h>

#include "password_source.h"
#include "platform_win32.h"

namespace {

void WriteToConsole(const std::string& text) {
  HANDLE out =
      CreateFileA("CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (out == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(out, text.data(), DWORD(text.size()), &written, nullptr);
  CloseHandle(out);
}

}  // namespace

bool PasswordSource::ReadFromTerminal(std::string* error) {
  HANDLE in = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                          OPEN_EXISTING, 0, nullptr);
  DWORD saved = 0;
  if (in == INVALID_HANDLE_VALUE || !GetConsoleMode(in, &saved)) {
    if (in != INVALID_HANDLE_VALUE) CloseHandle(in);
    *error = "there is no console to ask for the password";
    return false;
  }
  WriteToConsole("Password for " + fileName_ + ": ");
  bool hidden = SetConsoleMode(in, (saved | ENABLE_LINE_INPUT) & ~DWORD(ENABLE_ECHO_INPUT));
  if (!hidden) *error = "the console cannot hide the password";
  // The descriptor owns the handle from here on; closing it closes both.
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(in), _O_RDONLY);
  bool gotLine = hidden && fd >= 0 && ReadLine(fd, error);
  SetConsoleMode(in, saved);
  WriteToConsole("\n");
  if (fd >= 0)
    _close(fd);
  else
    CloseHandle(in);
  return gotLine;
}
