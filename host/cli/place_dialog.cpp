/*
 * Drives the filter's dialogs through a chain of script steps, each run while a dialog waits for
 * input. Arm queues OnDialog, which sorts the password dialog from the import dialog; the import
 * dialog then goes through scrolling, choosing the page and the resolution, and Accept. A handler
 * that needs the dialog to react first queues the next step and returns, so the state between
 * steps lives in the driver. Every way to give up goes through CancelWith, which keeps the reason
 * for the caller.
 */
#include "place_dialog.h"

#include "pageplace/resource_ids.h"
#include "staged_outputs.h"
#include "win32_automation.h"

namespace {

std::string DisplayedText(HWND window) {
  char text[256] = "";
  Win32GetDisplayedText(window, text, sizeof text);
  return text;
}

int Count(HWND list) { return static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)); }

RECT ItemRect(HWND list, int index) {
  RECT item = {};
  SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return item;
}

// Columns to scroll towards the item: 0 when part of it is in view.
int DirectionTo(HWND list, int index) {
  // With a client area from 0 to 300, a cell from 250 to 350 overlaps and gives 0. One from 300 to
  // 400 only touches the edge and gives 1, one from -100 to 0 gives -1.
  RECT item = ItemRect(list, index), client = {}, visible;
  GetClientRect(list, &client);
  if (IntersectRect(&visible, &item, &client)) return 0;
  return item.left >= client.right ? 1 : -1;
}

}  // namespace

PlaceDialogDriver::PlaceDialogDriver(const DialogAnswers& answers, PasswordSource* password)
    : answers_(answers), password_(password) {}

// Queued steps carry a raw pointer to this driver, so they must be gone before it is.
PlaceDialogDriver::~PlaceDialogDriver() { Win32ClearScript(); }

void PlaceDialogDriver::Arm() { Win32AddScriptStep(0, OnDialog, this); }

// Whichever dialog comes: the password dialog may or may not come first.
void PlaceDialogDriver::OnDialog(HWND dialog, void* self) {
  PlaceDialogDriver* driver = static_cast<PlaceDialogDriver*>(self);
  switch (Win32GetDialogTemplateId(dialog)) {
    case IDD_PASSWORD:
      driver->AnswerPassword(dialog);
      break;
    case IDD_IMPORT_PDF:
      driver->StartOnStrip(dialog);
      break;
    default:
      driver->CancelWith(dialog, "an unknown dialog came up");
  }
}

void PlaceDialogDriver::OnStripStep(HWND dialog, void* self) {
  static_cast<PlaceDialogDriver*>(self)->BringPageIntoView(dialog);
}

void PlaceDialogDriver::OnPageChosen(HWND dialog, void* self) {
  static_cast<PlaceDialogDriver*>(self)->Accept(dialog);
}

// The same source serves a repeated request, since PasswordSource keeps what it read. The note
// records only that a password was typed, never its text.
void PlaceDialogDriver::AnswerPassword(HWND dialog) {
  std::string error;
  const char* password = password_ ? password_->Get(&error) : nullptr;
  if (!password) {
    CancelWith(dialog, error.empty() ? "the document asks for a password" : error);
    return;
  }
  Win32TypeText(GetDlgItem(dialog, IDC_PASSWORD), password);
  Win32Click(GetDlgItem(dialog, IDOK));
  notes_.push_back("password dialog: password typed");
  // Typing the password ends this dialog's part; the fresh step is needed for whichever dialog
  // follows.
  Win32AddScriptStep(0, OnDialog, this);
}

// Rejects a page past the end before its index is used on the list. Page 0 skips the strip, and
// the dialog's own selection stands.
void PlaceDialogDriver::StartOnStrip(HWND dialog) {
  int pages = Count(GetDlgItem(dialog, IDC_PAGE_LIST));
  if (answers_.page > pages) {
    CancelWith(dialog, "page " + std::to_string(answers_.page) + " is beyond the document's " +
                           std::to_string(pages) + " pages");
    return;
  }
  if (answers_.page == 0) {
    ChooseResolutionThenAccept(dialog);
    return;
  }
  BringPageIntoView(dialog);
}

// One click on the scroll bar's arrow per step, until part of the page's
// cell is in view; then the click on it.
void PlaceDialogDriver::BringPageIntoView(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_PAGE_LIST);
  int index = answers_.page - 1;
  RECT item = ItemRect(list, index);
  // Tested before the direction, because an empty rectangle never intersects the client area and
  // the cell would count as out of view after every scroll.
  if (item.right <= item.left) {
    ChooseWithKeys(list);
    ChooseResolutionThenAccept(dialog);
    return;
  }
  std::string page = "page " + std::to_string(answers_.page);
  int direction = DirectionTo(list, index);
  if (direction == 0) {
    if (!Win32ClickListItem(list, index)) {
      CancelWith(dialog, page + " cannot be clicked in the strip");
      return;
    }
    ChooseResolutionThenAccept(dialog);
    return;
  }
  // The limit stops a strip that never brings the cell into view. With 10 items, the counter
  // values 0 to 10 allow 11 scroll clicks, and the next step cancels.
  if (scrolls_++ > Count(list) || !Win32ScrollColumns(list, direction)) {
    CancelWith(dialog, page + " cannot be scrolled into view in the strip");
    return;
  }
  Win32AddScriptStep(IDD_IMPORT_PDF, OnStripStep, this);
}

// Cells without width cannot be clicked; the keys reach every page.
void PlaceDialogDriver::ChooseWithKeys(HWND list) {
  notes_.push_back(
      "import dialog: the strip's cells have no width, the page is chosen with "
      "the arrow keys");
  // Home gives a known start at page 1, so page 4 takes three presses of Down.
  Win32PressKey(list, VK_HOME);
  for (int i = 1; i < answers_.page; ++i) Win32PressKey(list, VK_DOWN);
}

void PlaceDialogDriver::ChooseResolutionThenAccept(HWND dialog) {
  if (answers_.resolutionIndex >= 0)
    Win32SelectComboItem(GetDlgItem(dialog, IDC_RESOLUTION), answers_.resolutionIndex);
  // Accept runs as a step of its own, so the dialog can handle the selection before its status
  // line and the strip are read.
  Win32AddScriptStep(IDD_IMPORT_PDF, OnPageChosen, this);
}

void PlaceDialogDriver::Accept(HWND dialog) {
  notes_.push_back("import dialog: " + DisplayedText(GetDlgItem(dialog, IDC_STATUS_LINE)) + ", " +
                   DisplayedText(GetDlgItem(dialog, IDC_RESOLUTION)));
  HWND list = GetDlgItem(dialog, IDC_PAGE_LIST);
  // LB_GETCURSEL counts from 0: page 3 expects 2. Without a selection it returns -1, which matches
  // no page.
  if (answers_.page > 0 && SendMessageA(list, LB_GETCURSEL, 0, 0) != answers_.page - 1) {
    CancelWith(dialog,
               "page " + std::to_string(answers_.page) + " could not be chosen in the strip");
    return;
  }
  if (!SaveStrip(dialog)) {
    CancelWith(dialog, "cannot write " + answers_.thumbnails);
    return;
  }
  Win32Click(GetDlgItem(dialog, IDOK));
}

// Saves the strip as the list drew it, once; true when none is wanted.
bool PlaceDialogDriver::SaveStrip(HWND dialog) {
  if (answers_.thumbnails.empty() || stripSaved_) return true;
  // Marked before the attempt, so that when Accept fails to save and calls CancelWith, the strip
  // is not tried a second time.
  stripSaved_ = true;
  StagedOutputs outputs;
  std::string error;
  std::string staged = outputs.Stage(answers_.thumbnails, &error);
  if (staged.empty() || !Win32SaveWindowPng(GetDlgItem(dialog, IDC_PAGE_LIST), staged.c_str()) ||
      !outputs.Commit(&error))
    return false;
  notes_.push_back("wrote " + answers_.thumbnails + ": the page strip");
  return true;
}

// The first reason is kept, as later ones may only follow from it. The strip is saved before
// Cancel is clicked, while the list still exists.
void PlaceDialogDriver::CancelWith(HWND dialog, const std::string& error) {
  if (error_.empty()) error_ = error;
  if (Win32GetDialogTemplateId(dialog) == IDD_IMPORT_PDF && !SaveStrip(dialog))
    notes_.push_back("cannot write " + answers_.thumbnails);
  Win32Click(GetDlgItem(dialog, IDCANCEL));
}
