// SPDX-License-Identifier: GPL-2.0-or-later
#include "place_dialog.h"

#include "automation/dialog_person.h"
#include "dialog_system.h"
#include "pageplace/resource_ids.h"
#include "staged_outputs.h"

namespace {

// How long an answered dialog may take to go away.
constexpr int kDialogGoneMs = 5000;

// Why page cannot be chosen in a document of pages pages.
std::string PageBeyondTheLast(int page, int pages) {
  return "page " + std::to_string(page) + " is beyond the last page: the document has " +
         std::to_string(pages) + (pages == 1 ? " page" : " pages");
}

}  // namespace

// A person at the dialogs, through DialogPerson: each dialog that comes is
// answered once, then waited for until it is gone; one that stays is closed.
class PlaceDialogDriver::Person {
 public:
  Person(const DialogAnswers& answers, PasswordSource* password)
      : answers_(answers), password_(password), person_([this](DialogPerson&) { Watch(); }) {}

  void Start() { person_.Start(); }
  void Stop() { person_.Stop(); }
  const std::vector<std::string>& Notes() const { return notes_; }
  const std::string& Error() const { return error_; }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts = messages_;
    for (std::string& text : TakeAnsweredMessageBoxes()) texts.push_back(std::move(text));
    return texts;
  }

 private:
  void Watch();
  void Answer(HWND dialog);
  void AnswerPassword(HWND dialog);
  void AnswerImport(HWND dialog);
  void AnswerMessageBox(HWND box, HWND button);
  bool ChoosePage(HWND list, std::string* failure);
  bool BringPageIntoView(HWND list, int index);
  void ChooseWithKeys(HWND list);
  void ChooseResolution(HWND combo);
  bool SaveStrip(HWND dialog, std::string* failure);
  bool SaveScreenshot(HWND dialog, std::string* failure);
  void CancelWith(HWND dialog, const std::string& error);

  HWND Item(HWND dialog, int id);
  int Count(HWND list);
  RECT ItemRect(HWND list, int index);
  RECT Client(HWND window);
  int Selection(HWND list);

  DialogAnswers answers_;
  PasswordSource* password_;
  DialogPerson person_;
  bool stripSaved_ = false;
  std::vector<std::string> notes_;
  std::vector<std::string> messages_;
  std::string error_;
};

HWND PlaceDialogDriver::Person::Item(HWND dialog, int id) {
  HWND item = nullptr;
  person_.Act([&] { item = GetDlgItem(dialog, id); });
  return item;
}

int PlaceDialogDriver::Person::Count(HWND list) {
  return static_cast<int>(person_.Send(list, LB_GETCOUNT, 0, 0));
}

RECT PlaceDialogDriver::Person::ItemRect(HWND list, int index) {
  RECT item = {};
  person_.Send(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return item;
}

RECT PlaceDialogDriver::Person::Client(HWND window) {
  RECT client = {};
  person_.Act([&] { GetClientRect(window, &client); });
  return client;
}

int PlaceDialogDriver::Person::Selection(HWND list) {
  return static_cast<int>(person_.Send(list, LB_GETCURSEL, 0, 0));
}

void PlaceDialogDriver::Person::Watch() {
  for (HWND dialog = person_.NextDialog(); dialog; dialog = person_.NextDialog()) {
    Answer(dialog);
    auto gone = [&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); };
    if (person_.WaitUntil(gone, kDialogGoneMs) || !person_.Running()) continue;
    if (error_.empty()) error_ = "a dialog stayed open after it was answered";
    person_.Close(dialog);
  }
}

// Whichever dialog comes: the password dialog may or may not come first.
void PlaceDialogDriver::Person::Answer(HWND dialog) {
  if (Item(dialog, IDC_PASSWORD))
    AnswerPassword(dialog);
  else if (Item(dialog, IDC_PAGE_LIST))
    AnswerImport(dialog);
  else if (HWND button = person_.FirstButton(dialog))
    AnswerMessageBox(dialog, button);
  else
    CancelWith(dialog, "an unknown dialog came up");
}

void PlaceDialogDriver::Person::AnswerPassword(HWND dialog) {
  std::string error;
  const char* password = password_ ? password_->Get(&error) : nullptr;
  if (!password) {
    CancelWith(dialog, error.empty() ? "the document asks for a password" : error);
    return;
  }
  person_.TypeText(Item(dialog, IDC_PASSWORD), password);
  notes_.push_back("password dialog: password typed");
  person_.Click(Item(dialog, IDOK));
}

void PlaceDialogDriver::Person::AnswerImport(HWND dialog) {
  HWND list = Item(dialog, IDC_PAGE_LIST);
  std::string failure;
  if (!ChoosePage(list, &failure)) {
    CancelWith(dialog, failure);
    return;
  }
  ChooseResolution(Item(dialog, IDC_RESOLUTION));
  notes_.push_back("import dialog: " + person_.Text(Item(dialog, IDC_STATUS_LINE)) + ", " +
                   person_.Text(Item(dialog, IDC_RESOLUTION)));
  if (answers_.page > 0 && Selection(list) != answers_.page - 1) {
    CancelWith(dialog,
               "page " + std::to_string(answers_.page) + " could not be chosen in the strip");
    return;
  }
  if (!SaveStrip(dialog, &failure) || !SaveScreenshot(dialog, &failure)) {
    CancelWith(dialog, failure);
    return;
  }
  person_.Click(Item(dialog, IDOK));
}

// Answered with its first button.
void PlaceDialogDriver::Person::AnswerMessageBox(HWND box, HWND button) {
  messages_.push_back(person_.MessageBoxText(box));
  person_.Click(button);
}

// The page clicked in the strip once part of its cell is in view; in a
// strip whose cells have no width, chosen with the arrow keys.
bool PlaceDialogDriver::Person::ChoosePage(HWND list, std::string* failure) {
  int pages = Count(list);
  std::string page = "page " + std::to_string(answers_.page);
  if (answers_.page > pages) {
    *failure = PageBeyondTheLast(answers_.page, pages);
    return false;
  }
  if (answers_.page == 0) return true;
  int index = answers_.page - 1;
  RECT item = ItemRect(list, index);
  if (item.right <= item.left) {
    ChooseWithKeys(list);
    return true;
  }
  if (!BringPageIntoView(list, index)) {
    *failure = page + " cannot be scrolled into view in the strip";
    return false;
  }
  RECT client = Client(list), visible;
  item = ItemRect(list, index);
  IntersectRect(&visible, &item, &client);
  person_.ClickAt(list, {(visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2});
  if (Selection(list) != index) {
    *failure = page + " cannot be clicked in the strip";
    return false;
  }
  return true;
}

// The scroll bar's thumb dragged to the page's column, as a person moves it
// to a page far along the strip; then one click on the scroll bar's arrow
// per step, until the cell is in view: whole where the strip has room for
// it, as a person brings a page cut at the edge into view before clicking
// it; in part where it has not, or once the strip scrolls no further.
bool PlaceDialogDriver::Person::BringPageIntoView(HWND list, int index) {
  RECT first = ItemRect(list, 0), item = ItemRect(list, index), client = Client(list), visible;
  int columnWidth = first.right - first.left;
  if (!IntersectRect(&visible, &item, &client) && columnWidth > 0)
    person_.ScrollTo(list, (item.left - first.left) / columnWidth);
  for (int scrolls = 0; scrolls <= Count(list); ++scrolls) {
    item = ItemRect(list, index);
    const bool inPart = IntersectRect(&visible, &item, &client);
    const bool fits = item.right - item.left <= client.right;
    if (inPart && (!fits || (item.left >= 0 && item.right <= client.right))) return true;
    person_.ScrollColumns(list, item.left < 0 ? -1 : 1);
    RECT moved = ItemRect(list, index);
    if (moved.left == item.left) return inPart;
  }
  return false;
}

// Cells without width cannot be clicked; the keys reach every page.
void PlaceDialogDriver::Person::ChooseWithKeys(HWND list) {
  notes_.push_back(
      "import dialog: the strip's cells have no width, the page is chosen with "
      "the arrow keys");
  person_.PressKey(list, VK_HOME);
  for (int i = 1; i < answers_.page; ++i) person_.PressKey(list, VK_DOWN);
}

// Arrow keys in the closed resolution list, one item a press.
void PlaceDialogDriver::Person::ChooseResolution(HWND combo) {
  int index = answers_.resolutionIndex;
  if (index < 0) return;
  int now = static_cast<int>(person_.Send(combo, CB_GETCURSEL, 0, 0));
  for (; now < index; ++now) person_.PressKey(combo, VK_DOWN);
  for (; now > index; --now) person_.PressKey(combo, VK_UP);
}

// Saves the strip as the list draws it, once; true when none is wanted.
bool PlaceDialogDriver::Person::SaveStrip(HWND dialog, std::string* failure) {
  if (answers_.thumbnails.empty() || stripSaved_) return true;
  stripSaved_ = true;
  StagedOutputs outputs;
  std::string error;
  std::string staged = outputs.Stage(answers_.thumbnails, &error);
  if (staged.empty()) {
    *failure = error;
    return false;
  }
  HWND list = Item(dialog, IDC_PAGE_LIST);
  bool saved = false;
  person_.Act([&] { saved = SaveControlPicture(list, staged, &error); });
  if (!saved || !outputs.Commit(&error)) {
    *failure = "cannot write " + answers_.thumbnails + ": " + outputs.WithFinalNames(error);
    return false;
  }
  notes_.push_back("wrote " + answers_.thumbnails + ": the page strip");
  return true;
}

// Saves the dialog as the screen shows it; true when no picture is wanted.
bool PlaceDialogDriver::Person::SaveScreenshot(HWND dialog, std::string* failure) {
  if (answers_.screenshot.empty()) return true;
  StagedOutputs outputs;
  std::string staged = outputs.Stage(answers_.screenshot, failure);
  if (staged.empty()) return false;
  if (!SaveScreenPicture(dialog, staged, failure)) {
    *failure = "the import dialog cannot be saved for --screenshot: " + *failure;
    return false;
  }
  if (!outputs.Commit(failure)) return false;
  notes_.push_back("wrote " + answers_.screenshot + ": the import dialog as the screen shows it");
  return true;
}

void PlaceDialogDriver::Person::CancelWith(HWND dialog, const std::string& error) {
  if (error_.empty()) error_ = error;
  std::string failure;
  if (Item(dialog, IDC_PAGE_LIST) && !SaveStrip(dialog, &failure)) notes_.push_back(failure);
  HWND cancel = Item(dialog, IDCANCEL);
  if (cancel)
    person_.Click(cancel);
  else
    person_.Close(dialog);
}

PlaceDialogDriver::PlaceDialogDriver(const DialogAnswers& answers, PasswordSource* password)
    : person_(std::make_unique<Person>(answers, password)) {}

PlaceDialogDriver::~PlaceDialogDriver() { person_->Stop(); }

void PlaceDialogDriver::Arm() { person_->Start(); }

void PlaceDialogDriver::Disarm() { person_->Stop(); }

const std::vector<std::string>& PlaceDialogDriver::Notes() const { return person_->Notes(); }

const std::string& PlaceDialogDriver::Error() const { return person_->Error(); }

std::vector<std::string> PlaceDialogDriver::MessageBoxes() { return person_->Messages(); }
