// SPDX-License-Identifier: GPL-2.0-or-later
// Where filterhost takes a document's password from: never the command
// line, which other users can read, but standard input or the terminal.
#pragma once

#include <stddef.h>

#include <string>

class PasswordSource {
 public:
  enum class From { Nowhere, StandardInput, Terminal };

  // The terminal prompt names the file.
  PasswordSource(From from, std::string fileName);
  // The password is wiped.
  ~PasswordSource();
  PasswordSource(const PasswordSource&) = delete;
  PasswordSource& operator=(const PasswordSource&) = delete;

  // The password: one line, read when it is first asked for, without its
  // line end. Null, with the reason in *error, when there is none.
  const char* Get(std::string* error);

 private:
  // Longest password read, in bytes.
  static constexpr size_t kMaxLength = 1023;

  bool ReadLine(int fd, std::string* error);
  bool ReadFromTerminal(std::string* error);

  From from_;
  std::string fileName_;
  bool read_ = false;
  char text_[kMaxLength + 1] = {};
};
