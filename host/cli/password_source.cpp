// SPDX-License-Identifier: GPL-2.0-or-later
#include "password_source.h"

#include <string.h>
#include <unistd.h>

#include "platform_win32.h"

PasswordSource::PasswordSource(From from, std::string fileName)
    : from_(from), fileName_(std::move(fileName)) {}

// explicit_bzero instead of memset, because a compiler may drop a plain write to memory that is
// about to die.
PasswordSource::~PasswordSource() { explicit_bzero(text_, sizeof text_); }

const char* PasswordSource::Get(std::string* error) {
  if (read_) return text_;
  bool got = false;
  switch (from_) {
    case From::Nowhere:
      *error =
          "the document asks for a password: give it with --password-stdin or "
          "--password-prompt";
      return nullptr;
    case From::StandardInput:
      got = ReadLine(STDIN_FILENO, error);
      break;
    case From::Terminal:
      got = ReadFromTerminal(error);
      break;
  }
  read_ = got;
  return got ? text_ : nullptr;
}

// Byte by byte, so that nothing behind the line is taken from the input and
// no copy is left in a buffer of the C library.
bool PasswordSource::ReadLine(int fd, std::string* error) {
  size_t length = 0;
  char c;
  ssize_t got;
  while ((got = read(fd, &c, 1)) == 1 && c != '\n') {
    // Byte 1023 is still stored; one more that is not the newline is refused. A carriage return
    // before the newline counts towards the limit.
    if (length == kMaxLength) {
      explicit_bzero(text_, sizeof text_);
      *error = "the password is longer than " + std::to_string(kMaxLength) + " bytes";
      return false;
    }
    text_[length++] = c;
  }
  // Input that ends without a newline still yields its bytes, and an empty line yields the empty
  // password. Only a read error or an end before the first byte fails.
  if (got < 0 || (got == 0 && length == 0)) {
    *error = "no password could be read";
    return false;
  }
  if (length > 0 && text_[length - 1] == '\r') text_[--length] = '\0';
  return true;
}
