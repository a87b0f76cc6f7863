// SPDX-License-Identifier: GPL-2.0-or-later
#include "import_dialog_fixture.h"

#include <math.h>

#include <vector>

#include "automation/dialog_person.h"
#include "pageplace/resource_ids.h"
#include "pdf_fixtures.h"
#include "program_run.h"

namespace {

// Runs the options command of the built DLL against a small PDF while a scripted person works its
// modal dialog. RunOptions puts that person in g_person, and the free helpers work through this
// pointer, so those that use it have a person only while RunOptions is in progress. SetUp writes a
// document whose pages all differ in size and loads the DLL. Afterwards Chosen asks the info
// command for a width and height and works back to the page and resolution that were picked.
int WINAPI NoHelpPath(FilterRecord*, char* buffer, int32_t size) {
  if (size > 0) buffer[0] = '\0';
  return 1;
}

struct WindowSearch {
  const char* className;
  const char* caption;  // null for any
  HWND found;
};

// TRUE asks the enumeration for the next window and FALSE ends it, so the first match wins and
// found stays null when nothing matches. The class name is compared without regard to case, the
// caption exactly.
BOOL CALLBACK MatchWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<WindowSearch*>(data);
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpiA(name, search->className) != 0) return TRUE;
  if (search->caption && TextOf(window) != search->caption) return TRUE;
  search->found = window;
  return FALSE;
}

// The person at the dialog while RunOptions runs: the helpers below act
// through it.
DialogPerson* g_person = nullptr;

// The item's cell brought into view with the scroll bar's steps, as its
// arrow sends them; the point in the middle of the cell.
POINT ScrollToItem(HWND list, int index) {
  RECT client, cell;
  GetClientRect(list, &client);
  // The rectangle is asked for anew each round because a scroll step moves the cell. The count of
  // steps is bounded, so a list that does not scroll cannot hold the test here.
  for (int step = 0; step < kPages; ++step) {
    SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&cell));
    if (cell.left >= 0 && cell.right <= client.right) break;
    g_person->ScrollColumns(list, cell.left < 0 ? -1 : 1);
  }
  return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

}  // namespace

// Width grows faster than height in proportion, from 300 x 400 on page 0 to 492 x 480 on page 8,
// so each page has its own aspect ratio. Chosen relies on this: one page scaled up must not be
// taken for another.
double PageWidth(int index) { return 300.0 + 24 * index; }
double PageHeight(int index) { return 400.0 + 10 * index; }

bool WaitFor(const std::function<bool()>& done) { return g_person->WaitUntil(done, 5000); }

std::string TextOf(HWND window) { return g_person->Text(window); }

HWND ThreadWindow(DWORD thread, const char* className, const char* caption) {
  WindowSearch search = {className, caption, nullptr};
  EnumThreadWindows(thread, MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND List(HWND dialog) { return GetDlgItem(dialog, IDC_PAGE_LIST); }
HWND Combo(HWND dialog) { return GetDlgItem(dialog, IDC_RESOLUTION); }
std::string StatusLine(HWND dialog) { return TextOf(GetDlgItem(dialog, IDC_STATUS_LINE)); }

int CurrentPage(HWND dialog) { return int(SendMessageA(List(dialog), LB_GETCURSEL, 0, 0)); }

void Key(HWND window, UINT key) { g_person->PressKey(window, key); }

void ClickPage(HWND dialog, int index, bool twice) {
  HWND list = List(dialog);
  POINT at = ScrollToItem(list, index);
  if (twice)
    g_person->DoubleClickAt(list, at);
  else
    g_person->ClickAt(list, at);
  // A vanished dialog counts as success too, since a double-click may close it before the
  // selection can be read.
  EXPECT_TRUE(WaitFor([&] { return CurrentPage(dialog) == index || !IsWindow(dialog); }));
}

void ChooseResolution(HWND dialog, int index) {
  HWND combo = Combo(dialog);
  // The selection is read once and then only counted: from item 1 to item 4 goes VK_DOWN three
  // times. The wait at the end shows whether the presses arrived.
  int now = int(SendMessageA(combo, CB_GETCURSEL, 0, 0));
  for (; now < index; ++now) Key(combo, VK_DOWN);
  for (; now > index; --now) Key(combo, VK_UP);
  EXPECT_TRUE(WaitFor([&] { return SendMessageA(combo, CB_GETCURSEL, 0, 0) == index; }));
}

void ImportDialog::SetUp() {
  char folder[MAX_PATH], name[MAX_PATH];
  GetTempPathA(sizeof folder, folder);
  // With 0 as its number the call also creates the file, which reserves the name against tests
  // running at the same time.
  GetTempFileNameA(folder, "pdf", 0, name);
  path_ = name;
  std::vector<HandPage> pages(kPages);
  for (int index = 0; index < kPages; ++index) {
    pages[index].mediaBox = {0, 0, PageWidth(index), PageHeight(index)};
    pages[index].content = FillRect(20, 20, 100, 100, index / 8.0, 0.5, 1 - index / 8.0);
  }
  WriteHandPdf(path_, pages);
  const std::string path = BesideThisProgram("pageplace.dll");
  module_ = LoadLibraryA(path.c_str());
  ASSERT_NE(module_, nullptr) << path << ": error " << GetLastError();
  entry_ = reinterpret_cast<FilterEntryProc>(
      reinterpret_cast<void*>(GetProcAddress(module_, "FilterEntry")));
  ASSERT_NE(entry_, nullptr);
  services_.GetHelpPath = NoHelpPath;
}

void ImportDialog::TearDown() {
  // TearDown runs even when an assertion in SetUp failed, so the module may never have been
  // loaded.
  if (module_) FreeLibrary(module_);
  DeleteFileA(path_.c_str());
}

FilterRecord ImportDialog::Record(uint32_t flags) {
  FilterRecord record{};
  record.recordSize = kFilterRecordSize;
  record.flags = flags;
  // The record borrows path_'s buffer and services_, so it must not outlive the fixture or a
  // change to path_.
  record.filePath = const_cast<char*>(path_.c_str());
  record.services = &services_;
  return record;
}

int ImportDialog::RunOptions(const std::function<void(HWND)>& act, int32_t* status) {
  DialogPerson person([&](DialogPerson& at) {
    HWND dialog = at.NextDialog();
    if (dialog && at.Text(dialog) == "Import PDF") {
      act(dialog);
      if (!at.WaitUntil([&] { return !IsWindow(dialog); }, 5000)) {
        ADD_FAILURE() << "the dialog stayed open";
        at.PressKey(List(dialog), VK_ESCAPE);
      }
      return;
    }
    ADD_FAILURE() << "the import dialog did not show";
    // Whatever the command shows in its place is closed until it returns,
    // so that the test fails instead of waiting in a modal loop.
    for (; dialog; dialog = at.NextDialog()) at.Close(dialog);
  });
  // Set before Start, because act runs on the person's thread and its helpers read the pointer
  // there. entry_ blocks in the dialog meanwhile, and the pointer is cleared only after Stop.
  g_person = &person;
  person.Start();
  FilterRecord record = Record();
  int result = entry_(CmdOptions, &record);
  person.Stop();
  g_person = nullptr;
  if (status)
    *status = record.status;
  else
    EXPECT_EQ(record.status, 0);
  return result;
}

Choice ImportDialog::Chosen() {
  // This new record carries nothing of the choice, so the answer has to come from what the module
  // remembered for the same path.
  FilterRecord record = Record();
  EXPECT_EQ(entry_(CmdGetInfo, &record), 1) << record.status;
  for (int page = 0; page < kPages; ++page)
    for (int resolution = 0; resolution < PREVIEW_DPI_COUNT; ++resolution) {
      // The filter's own scale, truncated as it truncates.
      const double scale = previewDpi[resolution] * (1.0 / 72);
      if (record.width == int32_t(lround(PageWidth(page)) * scale) &&
          record.height == int32_t(lround(PageHeight(page)) * scale))
        return {page, resolution};
    }
  ADD_FAILURE() << "no page at any resolution is " << record.width << " x " << record.height;
  return {-1, -1};
}
