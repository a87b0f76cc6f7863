// SPDX-License-Identifier: GPL-2.0-or-later
// Answers the PDF filter's dialogs during CmdOptions as a user would: the
// password typed into the password dialog, the strip scrolled with its
// scroll bar until the page is in view and the page clicked (or, in a strip
// whose cells have no width, chosen with the arrow keys), the resolution
// chosen in the list, then OK. The strip is saved whenever the import dialog
// came, also when it is cancelled. The person acts through DialogPerson, on
// either target's window system.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "password_source.h"

struct DialogAnswers {
  int page = 0;              // counted from 1; 0 keeps the dialog's selection
  int resolutionIndex = -1;  // into the resolution list; -1 keeps it
  std::string thumbnails;    // where the strip is saved as PNG; empty for nowhere
  std::string screenshot;    // where the import dialog, as the screen shows it just
                             // before OK, is saved as PNG; empty for nowhere
};

class PlaceDialogDriver {
 public:
  PlaceDialogDriver(const DialogAnswers& answers, PasswordSource* password);
  // Stops answering.
  ~PlaceDialogDriver();
  PlaceDialogDriver(const PlaceDialogDriver&) = delete;
  PlaceDialogDriver& operator=(const PlaceDialogDriver&) = delete;

  // Answers the dialogs of the next command, until Disarm.
  void Arm();
  // Called once the command has returned.
  void Disarm();

  // What the dialogs showed and what was done, one line each.
  const std::vector<std::string>& Notes() const;
  // Why a dialog was cancelled instead of answered; empty when none was.
  const std::string& Error() const;
  // The texts of the message boxes the filter showed, in order; each was
  // answered with its first button.
  std::vector<std::string> MessageBoxes();

 private:
  class Person;
  std::unique_ptr<Person> person_;
};
