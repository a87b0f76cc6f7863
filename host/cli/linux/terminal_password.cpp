// SPDX-License-Identifier: GPL-2.0-or-later
// The password read from the controlling terminal, with its echo turned
// off while it is typed.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "password_source.h"

bool PasswordSource::ReadFromTerminal(std::string* error) {
  int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios saved;
  if (tty < 0 || tcgetattr(tty, &saved) != 0) {
    if (tty >= 0) close(tty);
    *error = "there is no terminal to ask for the password";
    return false;
  }
  std::string prompt = "Password for " + fileName_ + ": ";
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  bool hidden =
      write(tty, prompt.data(), prompt.size()) >= 0 && tcsetattr(tty, TCSAFLUSH, &quiet) == 0;
  if (!hidden) *error = "the terminal cannot hide the password";
  bool gotLine = hidden && ReadLine(tty, error);
  tcsetattr(tty, TCSAFLUSH, &saved);
  [[maybe_unused]] ssize_t lineEnd = write(tty, "\n", 1);
  close(tty);
  return gotLine;
}
