#include "place_dialog.h"

#include "pageplace/resource_ids.h"
#include "win32_automation.h"

namespace {

std::string DisplayedText(HWND window) {
  char text[256] = "";
  Win32GetDisplayedText(window, text, sizeof text);
  return text;
}

int Count(HWND list) { return static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)); }

// Columns to scroll so that the item's whole column is in view.
int ColumnsToShow(HWND list, int index) {
  RECT item = {}, client = {};
  SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  GetClientRect(list, &client);
  int width = item.right - item.left;
  if (width <= 0) return 0;
  if (item.left < client.left) return -((client.left - item.left + width - 1) / width);
  if (item.right > client.right) return (item.right - client.right + width - 1) / width;
  return 0;
}

}  // namespace

PlaceDialogDriver::PlaceDialogDriver(const DialogAnswers& answers, PasswordSource* password)
    : answers_(answers), password_(password) {}

PlaceDialogDriver::~PlaceDialogDriver() { Win32ClearScript(); }

void PlaceDialogDriver::Arm() { Win32AddScriptStep(0, OnDialog, this); }

// Whichever dialog comes: the password dialog may or may not come first.
void PlaceDialogDriver::OnDialog(HWND dialog, void* self) {
  PlaceDialogDriver* driver = static_cast<PlaceDialogDriver*>(self);
  switch (Win32GetDialogTemplateId(dialog)) {
    case IDD_PASSWORD: driver->AnswerPassword(dialog); break;
    case IDD_IMPORT_PDF: driver->ScrollToPage(dialog); break;
    default: driver->CancelWith(dialog, "an unknown dialog came up");
  }
}

void PlaceDialogDriver::OnStripShown(HWND dialog, void* self) {
  static_cast<PlaceDialogDriver*>(self)->ChoosePage(dialog);
}

void PlaceDialogDriver::OnPageChosen(HWND dialog, void* self) {
  static_cast<PlaceDialogDriver*>(self)->Accept(dialog);
}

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
  Win32AddScriptStep(0, OnDialog, this);
}

void PlaceDialogDriver::ScrollToPage(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_PAGE_LIST);
  int pages = Count(list);
  if (answers_.page > pages) {
    CancelWith(dialog, "page " + std::to_string(answers_.page) + " is beyond the document's " +
                           std::to_string(pages) + " pages");
    return;
  }
  if (answers_.page > 0)
    if (int columns = ColumnsToShow(list, answers_.page - 1)) Win32ScrollColumns(list, columns);
  Win32AddScriptStep(IDD_IMPORT_PDF, OnStripShown, this);
}

void PlaceDialogDriver::ChoosePage(HWND dialog) {
  if (answers_.page > 0 && !Win32ClickListItem(GetDlgItem(dialog, IDC_PAGE_LIST), answers_.page - 1)) {
    CancelWith(dialog, "page " + std::to_string(answers_.page) + " cannot be clicked in the strip");
    return;
  }
  if (answers_.resolutionIndex >= 0)
    Win32SelectComboItem(GetDlgItem(dialog, IDC_RESOLUTION), answers_.resolutionIndex);
  Win32AddScriptStep(IDD_IMPORT_PDF, OnPageChosen, this);
}

void PlaceDialogDriver::Accept(HWND dialog) {
  notes_.push_back("import dialog: " + DisplayedText(GetDlgItem(dialog, IDC_STATUS_LINE)) + ", " +
                   DisplayedText(GetDlgItem(dialog, IDC_RESOLUTION)));
  if (!answers_.thumbnails.empty()) {
    if (Win32SaveWindowPng(GetDlgItem(dialog, IDC_PAGE_LIST), answers_.thumbnails.c_str())) {
      notes_.push_back("wrote " + answers_.thumbnails + ": the page strip");
    } else {
      CancelWith(dialog, "cannot write " + answers_.thumbnails);
      return;
    }
  }
  Win32Click(GetDlgItem(dialog, IDOK));
}

void PlaceDialogDriver::CancelWith(HWND dialog, const std::string& error) {
  if (error_.empty()) error_ = error;
  Win32Click(GetDlgItem(dialog, IDCANCEL));
}
