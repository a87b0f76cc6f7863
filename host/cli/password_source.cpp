#include "password_source.h"

#include <fcntl.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

PasswordSource::PasswordSource(From from, std::string fileName)
    : from_(from), fileName_(std::move(fileName)) {}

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
    if (length == kMaxLength) {
      explicit_bzero(text_, sizeof text_);
      *error = "the password is longer than " + std::to_string(kMaxLength) + " bytes";
      return false;
    }
    text_[length++] = c;
  }
  if (got < 0 || (got == 0 && length == 0)) {
    *error = "no password could be read";
    return false;
  }
  if (length > 0 && text_[length - 1] == '\r') text_[--length] = '\0';
  return true;
}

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
