// SPDX-License-Identifier: GPL-2.0-or-later
// The message boxes a filter shows while a case runs, each answered with its
// first button: read from the stand-in's record on Linux; on Windows a
// DialogPerson answers the boxes of the thread that made this object.
#pragma once

#include <memory>
#include <string>

class MessageBoxes {
 public:
  // Counts from none.
  MessageBoxes();
  ~MessageBoxes();
  MessageBoxes(const MessageBoxes&) = delete;
  MessageBoxes& operator=(const MessageBoxes&) = delete;

  int Count() const;
  std::string Text(int index) const;

 private:
  struct Watch;
  std::unique_ptr<Watch> watch_;
};
