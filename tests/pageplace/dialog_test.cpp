// The import dialog of the built pageplace.dll under Windows' own window
// system, driven from a second thread with the messages a person's mouse and
// keyboard make: clicks and double-clicks on the page strip, the scroll bar's
// steps, arrow keys in the resolution list, Enter and Escape.
#include <gtest/gtest.h>
#include <math.h>
#include <stdint.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "filter_api/filter_entry.h"
#include "filter_api/host_services.h"
#include "pageplace/resource_ids.h"
#include "pdf_fixtures.h"
#include "platform_win32.h"

namespace {

constexpr int kPages = 9;

// Page index's own size in points, so that the info answer tells the page.
double PageWidth(int index) { return 300.0 + 24 * index; }
double PageHeight(int index) { return 400.0 + 10 * index; }

std::string DllPath() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path, length);
  return folder.substr(0, folder.find_last_of("\\/") + 1) + "pageplace.dll";
}

int WINAPI NoHelpPath(FilterRecord*, char* buffer, int32_t size) {
  if (size > 0) buffer[0] = '\0';
  return 1;
}

// Waits for a condition the dialog's thread makes true, up to five seconds.
bool WaitFor(const std::function<bool()>& done) {
  for (int step = 0; step < 500; ++step) {
    if (done()) return true;
    Sleep(10);
  }
  return false;
}

std::string TextOf(HWND window) {
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

struct WindowSearch {
  const char* className;
  const char* caption;  // null for any
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<WindowSearch*>(data);
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpiA(name, search->className) != 0) return TRUE;
  if (search->caption && TextOf(window) != search->caption) return TRUE;
  search->found = window;
  return FALSE;
}

// The first top-level window of the thread with the class and caption, or
// null. Only the thread's own: tests run side by side on one desktop.
HWND ThreadWindow(DWORD thread, const char* className, const char* caption) {
  WindowSearch search = {className, caption, nullptr};
  EnumThreadWindows(thread, MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The thread's dialog once it shows, which it does when its set-up is done.
HWND FindImportDialog(DWORD thread) {
  HWND dialog = nullptr;
  WaitFor([&] {
    dialog = ThreadWindow(thread, "#32770", "Import PDF");
    return dialog && IsWindowVisible(dialog);
  });
  return dialog;
}

HWND List(HWND dialog) { return GetDlgItem(dialog, IDC_PAGE_LIST); }
HWND Combo(HWND dialog) { return GetDlgItem(dialog, IDC_RESOLUTION); }
std::string StatusLine(HWND dialog) { return TextOf(GetDlgItem(dialog, IDC_STATUS_LINE)); }

int CurrentPage(HWND dialog) { return int(SendMessageA(List(dialog), LB_GETCURSEL, 0, 0)); }

void Key(HWND window, UINT key) {
  PostMessageA(window, WM_KEYDOWN, key, 1);
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

// The item's cell brought into view with the scroll bar's steps, as its
// arrow sends them; the point in the middle of the cell.
POINT ScrollToItem(HWND list, int index) {
  RECT client, cell;
  GetClientRect(list, &client);
  for (int step = 0; step < kPages; ++step) {
    SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&cell));
    if (cell.left >= 0 && cell.right <= client.right) break;
    SendMessageA(list, WM_HSCROLL, cell.left < 0 ? SB_LINELEFT : SB_LINERIGHT, 0);
  }
  return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

void ClickPage(HWND dialog, int index, bool twice = false) {
  HWND list = List(dialog);
  POINT at = ScrollToItem(list, index);
  LPARAM where = MAKELPARAM(at.x, at.y);
  PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, where);
  PostMessageA(list, WM_LBUTTONUP, 0, where);
  if (twice) {
    PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, where);
    PostMessageA(list, WM_LBUTTONUP, 0, where);
  }
  EXPECT_TRUE(WaitFor([&] { return CurrentPage(dialog) == index || !IsWindow(dialog); }));
}

// Arrow keys in the closed resolution list, one item a press.
void ChooseResolution(HWND dialog, int index) {
  HWND combo = Combo(dialog);
  int now = int(SendMessageA(combo, CB_GETCURSEL, 0, 0));
  for (; now < index; ++now) Key(combo, VK_DOWN);
  for (; now > index; --now) Key(combo, VK_UP);
  EXPECT_TRUE(WaitFor([&] { return SendMessageA(combo, CB_GETCURSEL, 0, 0) == index; }));
}

struct Choice {
  int page;
  int resolution;
};

class ImportDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[MAX_PATH], name[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    GetTempFileNameA(folder, "pdf", 0, name);
    path_ = name;
    std::vector<HandPage> pages(kPages);
    for (int index = 0; index < kPages; ++index) {
      pages[index].mediaBox = {0, 0, PageWidth(index), PageHeight(index)};
      pages[index].content = FillRect(20, 20, 100, 100, index / 8.0, 0.5, 1 - index / 8.0);
    }
    WriteHandPdf(path_, pages);
    module_ = LoadLibraryA(DllPath().c_str());
    ASSERT_NE(module_, nullptr) << DllPath() << ": error " << GetLastError();
    entry_ = reinterpret_cast<FilterEntryProc>(
        reinterpret_cast<void*>(GetProcAddress(module_, "FilterEntry")));
    ASSERT_NE(entry_, nullptr);
    services_.GetHelpPath = NoHelpPath;
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
    DeleteFileA(path_.c_str());
  }

  FilterRecord Record(uint32_t flags = 0) {
    FilterRecord record{};
    record.recordSize = kFilterRecordSize;
    record.flags = flags;
    record.filePath = const_cast<char*>(path_.c_str());
    record.services = &services_;
    return record;
  }

  // The options command with a person at the dialog, who does what act
  // does; Escape ends a dialog that act left open.
  int RunOptions(const std::function<void(HWND)>& act) {
    const DWORD thread = GetCurrentThreadId();
    std::thread person([&] {
      HWND dialog = FindImportDialog(thread);
      ASSERT_NE(dialog, nullptr);
      act(dialog);
      if (!WaitFor([&] { return !IsWindow(dialog); })) {
        ADD_FAILURE() << "the dialog stayed open";
        Key(List(dialog), VK_ESCAPE);
      }
    });
    FilterRecord record = Record();
    int result = entry_(CmdOptions, &record);
    person.join();
    EXPECT_EQ(record.status, 0);
    return result;
  }

  // What the info command answers after the dialog: the chosen page at the
  // chosen resolution.
  Choice Chosen() {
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

  std::string path_;
  HMODULE module_ = nullptr;
  FilterEntryProc entry_ = nullptr;
  HostServices services_{};
};

TEST_F(ImportDialog, PageSevenAt120DpiChosenWithMouseAndKeys) {
  std::vector<std::string> lines;
  EXPECT_EQ(RunOptions([&](HWND dialog) {
              EXPECT_EQ(SendMessageA(List(dialog), LB_GETCOUNT, 0, 0), kPages);
              lines.push_back(StatusLine(dialog));
              ClickPage(dialog, 6);
              ChooseResolution(dialog, 2);
              lines.push_back(StatusLine(dialog));
              Key(List(dialog), VK_RETURN);
            }),
            1);
  EXPECT_EQ(lines, (std::vector<std::string>{"Selected Page: 1 of 9", "Selected Page: 7 of 9"}));
  const Choice chosen = Chosen();
  EXPECT_EQ(chosen.page, 6);
  EXPECT_EQ(chosen.resolution, 2);
}

struct ActCase {
  const char* name;
  std::function<void(HWND)> act;
  int result;
  Choice choice;
};

// Before each case the file's choice is page 2 at 96 DPI.
TEST_F(ImportDialog, ChoicesComeBackOnlyWhenTheDialogIsAccepted) {
  const Choice before = {1, 1};
  const ActCase cases[] = {
      {"page 5 and Enter",
       [](HWND d) {
         ClickPage(d, 4);
         Key(List(d), VK_RETURN);
       },
       1,
       {4, 1}},
      {"300 DPI and Enter",
       [](HWND d) {
         ChooseResolution(d, 3);
         Key(List(d), VK_RETURN);
       },
       1,
       {1, 3}},
      {"double-click on page 9", [](HWND d) { ClickPage(d, 8, true); }, 1, {8, 1}},
      {"page 4, 120 DPI and Escape",
       [](HWND d) {
         ClickPage(d, 3);
         ChooseResolution(d, 2);
         Key(List(d), VK_ESCAPE);
       },
       0, before},
  };
  for (const ActCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(RunOptions([](HWND d) {
                ClickPage(d, 1);
                ChooseResolution(d, 1);
                Key(List(d), VK_RETURN);
              }),
              1);
    const Choice set = Chosen();
    ASSERT_EQ(set.page, before.page);
    ASSERT_EQ(set.resolution, before.resolution);
    EXPECT_EQ(RunOptions(c.act), c.result);
    const Choice chosen = Chosen();
    EXPECT_EQ(chosen.page, c.choice.page);
    EXPECT_EQ(chosen.resolution, c.choice.resolution);
  }
}

// The strip's tooltips, one tool a visible column, made by the class
// library's tooltip control with Windows' own tooltip class.
TEST_F(ImportDialog, TheStripHasItsTooltips) {
  EXPECT_EQ(RunOptions([](HWND dialog) {
              HWND tips = nullptr;
              EXPECT_TRUE(WaitFor([&] {
                tips = ThreadWindow(GetWindowThreadProcessId(dialog, nullptr), TOOLTIPS_CLASSA,
                                    nullptr);
                return tips != nullptr;
              }));
              if (tips) {
                EXPECT_GT(SendMessageA(tips, TTM_GETTOOLCOUNT, 0, 0), 0);
              }
              Key(List(dialog), VK_ESCAPE);
            }),
            0);
}

}  // namespace
