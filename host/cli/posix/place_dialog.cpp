/*
 * Answers the place dialogs from a script of callbacks instead of a person at the screen. Arm
 * registers OnDialog, which tells the password dialog from the import dialog by template id; after
 * a password is typed it is registered again for the next dialog. On the import dialog each step
 * does one thing and registers the next: scroll, click the page, pick a resolution, then check the
 * selection and press OK. Any obstacle goes through CancelWith, which records the error and
 * presses Cancel. Notes and Error hold what happened and are read through the driver.
 */
#include "place_dialog.h"

#include "list_box_items.h"
#include "pageplace/resource_ids.h"
#include "platform_win32.h"
#include "staged_outputs.h"
#include "win32_automation.h"

namespace {

// The buffer starts as an empty string, so a call that writes nothing still gives "". Text is
// limited to what fits in 256 bytes.
std::string DisplayedText(HWND window) {
  char text[256] = "";
  Win32GetDisplayedText(window, text, sizeof text);
  return text;
}

// Columns to scroll towards the item: 0 when part of it is in view.
int DirectionTo(HWND list, int index) {
  // For a client area from 0 to 300, a cell at 280 to 360 gives 0, one at 320 to 400 gives 1 and
  // one at -90 to -10 gives -1. A cell without width never intersects, so callers must rule that
  // out first.
  RECT item = ListBoxItemRect(list, index), client = {}, visible;
  GetClientRect(list, &client);
  if (IntersectRect(&visible, &item, &client)) return 0;
  return item.left >= client.right ? 1 : -1;
}

}  // namespace

// The answers, given step by step as the automation script calls back.
class PlaceDialogDriver::Person {
 public:
  Person(const DialogAnswers& answers, PasswordSource* password)
      : answers_(answers), password_(password) {}

  // The script holds a bare pointer to this object, so the script must be cleared before the
  // object goes away.
  void Arm() { Win32AddScriptStep(0, OnDialog, this); }
  const std::vector<std::string>& Notes() const { return notes_; }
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
  bool SaveStrip(HWND dialog, std::string* failure);
  void CancelWith(HWND dialog, const std::string& error);

  DialogAnswers answers_;
  PasswordSource* password_;
  // A member rather than a local, because every scroll step arrives as a separate callback.
  int scrolls_ = 0;
  bool stripSaved_ = false;
  std::vector<std::string> notes_;
  // The first error only; later ones do not replace it.
  std::string error_;
};

// Whichever dialog comes: the password dialog may or may not come first.
void PlaceDialogDriver::Person::OnDialog(HWND dialog, void* self) {
  Person* driver = static_cast<Person*>(self);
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

void PlaceDialogDriver::Person::OnStripStep(HWND dialog, void* self) {
  static_cast<Person*>(self)->BringPageIntoView(dialog);
}

void PlaceDialogDriver::Person::OnPageChosen(HWND dialog, void* self) {
  static_cast<Person*>(self)->Accept(dialog);
}

void PlaceDialogDriver::Person::AnswerPassword(HWND dialog) {
  std::string error;
  // Without a password source error stays empty, and the general message below is used instead.
  const char* password = password_ ? password_->Get(&error) : nullptr;
  if (!password) {
    CancelWith(dialog, error.empty() ? "the document asks for a password" : error);
    return;
  }
  Win32TypeText(GetDlgItem(dialog, IDC_PASSWORD), password);
  Win32Click(GetDlgItem(dialog, IDOK));
  notes_.push_back("password dialog: password typed");
  Win32AddScriptStep(0, OnDialog, this);
}

void PlaceDialogDriver::Person::StartOnStrip(HWND dialog) {
  int pages = ListBoxCount(GetDlgItem(dialog, IDC_PAGE_LIST));
  // Pages count from 1, and 0 means that no page was asked for, so the selection is left as the
  // dialog made it.
  if (answers_.page > pages) {
    CancelWith(dialog, PageBeyondTheLast(answers_.page, pages));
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
void PlaceDialogDriver::Person::BringPageIntoView(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_PAGE_LIST);
  int index = answers_.page - 1;
  RECT item = ListBoxItemRect(list, index);
  // This test has to come before DirectionTo: an empty rectangle intersects nothing, so such a
  // cell would be scrolled after until the limit.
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
  // The limit stops a strip that never shows the cell. With 3 pages the counter passes at 0, 1, 2
  // and 3, so four scrolls are tried and a fifth attempt cancels.
  if (scrolls_++ > ListBoxCount(list) || !Win32ScrollColumns(list, direction)) {
    CancelWith(dialog, page + " cannot be scrolled into view in the strip");
    return;
  }
  Win32AddScriptStep(IDD_IMPORT_PDF, OnStripStep, this);
}

// Cells without width cannot be clicked; the keys reach every page.
void PlaceDialogDriver::Person::ChooseWithKeys(HWND list) {
  notes_.push_back(
      "import dialog: the strip's cells have no width, the page is chosen with "
      "the arrow keys");
  // Home gives a known starting point; page 4 is then three presses of Down away.
  Win32PressKey(list, VK_HOME);
  for (int i = 1; i < answers_.page; ++i) Win32PressKey(list, VK_DOWN);
}

void PlaceDialogDriver::Person::ChooseResolutionThenAccept(HWND dialog) {
  // A negative index leaves the dialog's own resolution in place.
  if (answers_.resolutionIndex >= 0)
    Win32SelectComboItem(GetDlgItem(dialog, IDC_RESOLUTION), answers_.resolutionIndex);
  Win32AddScriptStep(IDD_IMPORT_PDF, OnPageChosen, this);
}

void PlaceDialogDriver::Person::Accept(HWND dialog) {
  notes_.push_back("import dialog: " + DisplayedText(GetDlgItem(dialog, IDC_STATUS_LINE)) + ", " +
                   DisplayedText(GetDlgItem(dialog, IDC_RESOLUTION)));
  HWND list = GetDlgItem(dialog, IDC_PAGE_LIST);
  // LB_GETCURSEL gives LB_ERR, which is -1, when nothing is selected; as page - 1 is at least 0
  // here, that counts as a mismatch too.
  if (answers_.page > 0 && SendMessageA(list, LB_GETCURSEL, 0, 0) != answers_.page - 1) {
    CancelWith(dialog,
               "page " + std::to_string(answers_.page) + " could not be chosen in the strip");
    return;
  }
  std::string failure;
  if (!SaveStrip(dialog, &failure)) {
    CancelWith(dialog, failure);
    return;
  }
  Win32Click(GetDlgItem(dialog, IDOK));
}

// Saves the strip as the list drew it, once; true when none is wanted.
bool PlaceDialogDriver::Person::SaveStrip(HWND dialog, std::string* failure) {
  if (answers_.thumbnails.empty() || stripSaved_) return true;
  // Set before the attempt, so that when saving fails in Accept, the CancelWith that follows does
  // not try again.
  stripSaved_ = true;
  StagedOutputs outputs;
  std::string error;
  std::string staged = outputs.Stage(answers_.thumbnails, &error);
  // The early returns below leave the staged file uncommitted, and the destructor of outputs
  // removes it.
  if (staged.empty()) {
    *failure = error;
    return false;
  }
  if (!Win32SaveWindowPng(GetDlgItem(dialog, IDC_PAGE_LIST), staged.c_str())) {
    *failure = "cannot write " + answers_.thumbnails + ": the page strip does not print";
    return false;
  }
  if (!outputs.Commit(&error)) {
    *failure = error;
    return false;
  }
  notes_.push_back("wrote " + answers_.thumbnails + ": the page strip");
  return true;
}

void PlaceDialogDriver::Person::CancelWith(HWND dialog, const std::string& error) {
  if (error_.empty()) error_ = error;
  // The strip is wanted even when the import is cancelled. A failure to save it becomes a note
  // here, so it cannot hide the error that caused the cancel.
  std::string failure;
  if (Win32GetDialogTemplateId(dialog) == IDD_IMPORT_PDF && !SaveStrip(dialog, &failure))
    notes_.push_back(failure);
  Win32Click(GetDlgItem(dialog, IDCANCEL));
}

PlaceDialogDriver::PlaceDialogDriver(const DialogAnswers& answers, PasswordSource* password)
    : person_(std::make_unique<Person>(answers, password)) {}

// The body runs before person_ is destroyed, so no script step is left pointing at a dead Person.
PlaceDialogDriver::~PlaceDialogDriver() { Win32ClearScript(); }

void PlaceDialogDriver::Arm() { person_->Arm(); }

// The script's steps run inside the command's message loops.
void PlaceDialogDriver::Disarm() { Win32ClearScript(); }

const std::vector<std::string>& PlaceDialogDriver::Notes() const { return person_->Notes(); }

const std::string& PlaceDialogDriver::Error() const { return person_->Error(); }

// Collects the recorded boxes in order and then clears the record, so a second call returns only
// boxes that came up in between.
std::vector<std::string> PlaceDialogDriver::MessageBoxes() {
  std::vector<std::string> texts;
  char text[512], caption[128];
  UINT type;
  for (int i = 0; Win32GetMessageBox(i, text, sizeof text, caption, sizeof caption, &type); ++i)
    texts.push_back(text);
  Win32ClearMessageBoxes();
  return texts;
}
