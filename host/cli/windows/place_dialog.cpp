#include "place_dialog.h"

#include <atomic>
#include <functional>
#include <thread>

#include "host/rgb_image.h"
#include "list_box_items.h"
#include "pageplace/resource_ids.h"
#include "platform_win32.h"
#include "staged_outputs.h"
#include "window_picture.h"

namespace {

// The text control of a message box.
constexpr int kMessageBoxText = 0xFFFF;

// Waits for a condition the dialog's thread makes true, up to five seconds.
bool WaitFor(const std::function<bool()>& done) {
  for (int step = 0; step < 500; ++step) {
    if (done()) return true;
    Sleep(10);
  }
  return false;
}

std::string TextOf(HWND window) {
  char text[512] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

bool IsDialog(HWND window) {
  char name[16] = "";
  GetClassNameA(window, name, sizeof name);
  return lstrcmpA(name, "#32770") == 0 && IsWindowVisible(window);
}

BOOL CALLBACK MatchDialog(HWND window, LPARAM found) {
  if (!IsDialog(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// A dialog of the thread that shows.
HWND ShownDialog(DWORD thread) {
  HWND found = nullptr;
  EnumThreadWindows(thread, MatchDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The mouse's messages to a window, sent one after the other so that each
// is handled before the next comes, as a person's clicks are.
void Click(HWND window, POINT at) {
  LPARAM where = MAKELPARAM(at.x, at.y);
  SendMessageA(window, WM_MOUSEMOVE, 0, where);
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
  SendMessageA(window, WM_LBUTTONUP, 0, where);
}

POINT Middle(const RECT& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void ClickButton(HWND button) {
  RECT client = {};
  GetClientRect(button, &client);
  Click(button, Middle(client));
}

void PressKey(HWND window, UINT key) {
  SendMessageA(window, WM_KEYDOWN, key, 1);
  SendMessageA(window, WM_KEYUP, key, 0xC0000001);
}

// The first button of a message box, in the order its buttons were made.
HWND FirstButton(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[16] = "";
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, "Button") == 0) return child;
  }
  return nullptr;
}

// The list's client area as the list draws it, through WM_PRINT.
bool PrintClient(HWND list, RgbImage* image) {
  RECT client = {};
  GetClientRect(list, &client);
  WindowPicture picture;
  if (!DrawIntoPicture(
          client.right, client.bottom,
          [&](HDC memory) { return PrintWindow(list, memory, PW_CLIENTONLY) != 0; }, &picture))
    return false;
  image->width = picture.width;
  image->height = picture.height;
  image->pixels = std::move(picture.rgb);
  return true;
}

}  // namespace

// A person at the dialogs: a thread that waits for each dialog of the
// command's thread and answers it with the mouse and the keyboard.
class PlaceDialogDriver::Person {
 public:
  Person(const DialogAnswers& answers, PasswordSource* password)
      : answers_(answers), password_(password) {}
  ~Person() { Stop(); }

  void Start() {
    owner_ = GetCurrentThreadId();
    thread_ = std::thread([this] { Watch(); });
  }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  const std::vector<std::string>& Notes() const { return notes_; }
  const std::string& Error() const { return error_; }
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  void Watch();
  void Answer(HWND dialog);
  void AnswerPassword(HWND dialog);
  void AnswerImport(HWND dialog);
  void AnswerMessageBox(HWND box);
  bool ChoosePage(HWND list, std::string* failure);
  bool BringPageIntoView(HWND list, int index);
  void ChooseWithKeys(HWND list);
  void ChooseResolution(HWND combo);
  bool SaveStrip(HWND dialog, std::string* failure);
  bool SaveScreenshot(HWND dialog, std::string* failure);
  void CancelWith(HWND dialog, const std::string& error);

  DialogAnswers answers_;
  PasswordSource* password_;
  DWORD owner_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  bool stripSaved_ = false;
  std::vector<std::string> notes_;
  std::vector<std::string> messages_;
  std::string error_;
};

// Each dialog is answered once and then waited for until it is gone; one
// that stays is closed.
void PlaceDialogDriver::Person::Watch() {
  while (!stop_) {
    HWND dialog = ShownDialog(owner_);
    if (!dialog) {
      Sleep(10);
      continue;
    }
    Answer(dialog);
    if (!WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); })) {
      if (error_.empty()) error_ = "a dialog stayed open after it was answered";
      PostMessageA(dialog, WM_CLOSE, 0, 0);
      WaitFor([&] { return !IsWindow(dialog); });
    }
  }
}

// Whichever dialog comes: the password dialog may or may not come first.
void PlaceDialogDriver::Person::Answer(HWND dialog) {
  if (GetDlgItem(dialog, IDC_PASSWORD))
    AnswerPassword(dialog);
  else if (GetDlgItem(dialog, IDC_PAGE_LIST))
    AnswerImport(dialog);
  else if (GetDlgItem(dialog, kMessageBoxText))
    AnswerMessageBox(dialog);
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
  HWND edit = GetDlgItem(dialog, IDC_PASSWORD);
  for (const char* c = password; *c; ++c)
    SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(*c), 1);
  notes_.push_back("password dialog: password typed");
  ClickButton(GetDlgItem(dialog, IDOK));
}

void PlaceDialogDriver::Person::AnswerImport(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_PAGE_LIST);
  std::string failure;
  if (!ChoosePage(list, &failure)) {
    CancelWith(dialog, failure);
    return;
  }
  ChooseResolution(GetDlgItem(dialog, IDC_RESOLUTION));
  notes_.push_back("import dialog: " + TextOf(GetDlgItem(dialog, IDC_STATUS_LINE)) + ", " +
                   TextOf(GetDlgItem(dialog, IDC_RESOLUTION)));
  if (answers_.page > 0 && SendMessageA(list, LB_GETCURSEL, 0, 0) != answers_.page - 1) {
    CancelWith(dialog,
               "page " + std::to_string(answers_.page) + " could not be chosen in the strip");
    return;
  }
  if (!SaveStrip(dialog, &failure)) {
    CancelWith(dialog, failure);
    return;
  }
  if (!SaveScreenshot(dialog, &failure)) {
    CancelWith(dialog, failure);
    return;
  }
  ClickButton(GetDlgItem(dialog, IDOK));
}

void PlaceDialogDriver::Person::AnswerMessageBox(HWND box) {
  char text[512] = "";
  GetDlgItemTextA(box, kMessageBoxText, text, sizeof text);
  messages_.push_back(text);
  HWND button = FirstButton(box);
  if (button)
    ClickButton(button);
  else
    PostMessageA(box, WM_CLOSE, 0, 0);
}

// The page clicked in the strip once part of its cell is in view; in a
// strip whose cells have no width, chosen with the arrow keys.
bool PlaceDialogDriver::Person::ChoosePage(HWND list, std::string* failure) {
  int pages = ListBoxCount(list);
  std::string page = "page " + std::to_string(answers_.page);
  if (answers_.page > pages) {
    *failure = PageBeyondTheLast(answers_.page, pages);
    return false;
  }
  if (answers_.page == 0) return true;
  int index = answers_.page - 1;
  RECT item = ListBoxItemRect(list, index);
  if (item.right <= item.left) {
    ChooseWithKeys(list);
    return true;
  }
  if (!BringPageIntoView(list, index)) {
    *failure = page + " cannot be scrolled into view in the strip";
    return false;
  }
  RECT client = {}, visible;
  GetClientRect(list, &client);
  item = ListBoxItemRect(list, index);
  IntersectRect(&visible, &item, &client);
  Click(list, Middle(visible));
  if (SendMessageA(list, LB_GETCURSEL, 0, 0) != index) {
    *failure = page + " cannot be clicked in the strip";
    return false;
  }
  return true;
}

// One click on the scroll bar's arrow per step, until the cell is in view:
// whole where the strip has room for it, as a person brings a page cut at
// the edge into view before clicking it; in part where it has not, or once
// the strip scrolls no further. The list gets what the arrow sends.
bool PlaceDialogDriver::Person::BringPageIntoView(HWND list, int index) {
  for (int scrolls = 0; scrolls <= ListBoxCount(list); ++scrolls) {
    RECT item = ListBoxItemRect(list, index), client = {}, visible;
    GetClientRect(list, &client);
    const bool inPart = IntersectRect(&visible, &item, &client);
    const bool fits = item.right - item.left <= client.right;
    if (inPart && (!fits || (item.left >= 0 && item.right <= client.right))) return true;
    SendMessageA(list, WM_HSCROLL, item.left < 0 ? SB_LINELEFT : SB_LINERIGHT, 0);
    SendMessageA(list, WM_HSCROLL, SB_ENDSCROLL, 0);
    RECT moved = ListBoxItemRect(list, index);
    if (moved.left == item.left) return inPart;
  }
  return false;
}

// Cells without width cannot be clicked; the keys reach every page.
void PlaceDialogDriver::Person::ChooseWithKeys(HWND list) {
  notes_.push_back(
      "import dialog: the strip's cells have no width, the page is chosen with "
      "the arrow keys");
  PressKey(list, VK_HOME);
  for (int i = 1; i < answers_.page; ++i) PressKey(list, VK_DOWN);
}

// Arrow keys in the closed resolution list, one item a press.
void PlaceDialogDriver::Person::ChooseResolution(HWND combo) {
  int index = answers_.resolutionIndex;
  if (index < 0) return;
  int now = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
  for (; now < index; ++now) PressKey(combo, VK_DOWN);
  for (; now > index; --now) PressKey(combo, VK_UP);
}

// Saves the strip as the list draws it, once it has been written; true when
// none is wanted.
bool PlaceDialogDriver::Person::SaveStrip(HWND dialog, std::string* failure) {
  if (answers_.thumbnails.empty() || stripSaved_) return true;
  RgbImage strip;
  if (!PrintClient(GetDlgItem(dialog, IDC_PAGE_LIST), &strip)) {
    *failure = "cannot write " + answers_.thumbnails + ": the page strip does not print";
    return false;
  }
  StagedOutputs outputs;
  std::string error;
  std::string staged = outputs.Stage(answers_.thumbnails, &error);
  if (staged.empty() || !WritePng(staged, strip, &error) || !outputs.Commit(&error)) {
    *failure = "cannot write " + answers_.thumbnails + ": " + outputs.WithFinalNames(error);
    return false;
  }
  stripSaved_ = true;
  notes_.push_back("wrote " + answers_.thumbnails + ": the page strip");
  return true;
}

// Saves the dialog as the screen shows it; true when no picture is wanted.
bool PlaceDialogDriver::Person::SaveScreenshot(HWND dialog, std::string* failure) {
  if (answers_.screenshot.empty()) return true;
  WindowPicture picture;
  if (!TakeWindowPicture(dialog, &picture)) {
    *failure =
        "the import dialog cannot be read from the screen for --screenshot: it is gone, or the "
        "display has no screen to read (under Wine its null driver has none; "
        "cmake/wine-desktop runs a program on a screen)";
    return false;
  }
  RgbImage image;
  image.width = picture.width;
  image.height = picture.height;
  image.pixels = std::move(picture.rgb);
  StagedOutputs outputs;
  std::string staged = outputs.Stage(answers_.screenshot, failure);
  if (staged.empty() || !WritePng(staged, image, failure) || !outputs.Commit(failure)) return false;
  notes_.push_back("wrote " + answers_.screenshot + ": the import dialog as the screen shows it");
  return true;
}

void PlaceDialogDriver::Person::CancelWith(HWND dialog, const std::string& error) {
  if (error_.empty()) error_ = error;
  std::string failure;
  if (GetDlgItem(dialog, IDC_PAGE_LIST) && !SaveStrip(dialog, &failure)) notes_.push_back(failure);
  HWND cancel = GetDlgItem(dialog, IDCANCEL);
  if (cancel)
    ClickButton(cancel);
  else
    PostMessageA(dialog, WM_CLOSE, 0, 0);
}

PlaceDialogDriver::PlaceDialogDriver(const DialogAnswers& answers, PasswordSource* password)
    : person_(std::make_unique<Person>(answers, password)) {}

PlaceDialogDriver::~PlaceDialogDriver() { person_->Stop(); }

void PlaceDialogDriver::Arm() { person_->Start(); }

void PlaceDialogDriver::Disarm() { person_->Stop(); }

const std::vector<std::string>& PlaceDialogDriver::Notes() const { return person_->Notes(); }

const std::string& PlaceDialogDriver::Error() const { return person_->Error(); }

std::vector<std::string> PlaceDialogDriver::MessageBoxes() { return person_->Messages(); }
