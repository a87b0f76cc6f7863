// Answers the PDF filter's dialogs during CmdOptions as a user would: the
// password typed into the password dialog, the strip scrolled with its
// scroll bar until the page is in view and the page clicked (or, in a strip
// whose cells have no width, chosen with the arrow keys), the resolution
// chosen in the list, then OK. Driven through the window system's automation
// script, which runs while the dialog waits for input. The strip is saved
// whenever the import dialog came, also when it is cancelled.
#pragma once

#include <string>
#include <vector>

#include "password_source.h"
#include "windows.h"

struct DialogAnswers {
  int page = 0;              // counted from 1; 0 keeps the dialog's selection
  int resolutionIndex = -1;  // into the resolution list; -1 keeps it
  std::string thumbnails;    // where the strip is saved as PNG; empty for nowhere
};

class PlaceDialogDriver {
 public:
  PlaceDialogDriver(const DialogAnswers& answers, PasswordSource* password);
  // Drops whatever steps are still waiting.
  ~PlaceDialogDriver();
  PlaceDialogDriver(const PlaceDialogDriver&) = delete;
  PlaceDialogDriver& operator=(const PlaceDialogDriver&) = delete;

  // Queues the answers for the dialogs of the next command.
  void Arm();

  // What the dialogs showed and what was done, one line each.
  const std::vector<std::string>& Notes() const { return notes_; }
  // Why a dialog was cancelled instead of answered; empty when none was.
  const std::string& Error() const { return error_; }

 private:
  static void OnDialog(HWND dialog, void* self);
  static void OnStripStep(HWND dialog, void* self);
  static void OnPageChosen(HWND dialog, void* self);

  void AnswerPassword(HWND dialog);
  void StartOnStrip(HWND dialog);
  void BringPageIntoView(HWND dialog);
  void ChooseWithKeys(HWND list);
  void ChooseResolutionThenAccept(HWND dialog);
  void Accept(HWND dialog);
  bool SaveStrip(HWND dialog);
  void CancelWith(HWND dialog, const std::string& error);

  DialogAnswers answers_;
  PasswordSource* password_;
  int scrolls_ = 0;
  bool stripSaved_ = false;
  std::vector<std::string> notes_;
  std::string error_;
};
