// SPDX-License-Identifier: GPL-2.0-or-later
#include "options_fixture.h"

#include <string.h>

#include "page_sizes.h"

namespace {

// The help services stand between the filter and the host's own, so that the
// help-info record is read while it exists.
std::vector<HelpRequest>* g_requests = nullptr;
// The host's own entry points, saved by SetUp; the two replacements below pass each call on to
// them and return their result.
ShowHelpProc g_hostShowHelp = nullptr;
ShowHelpProc g_hostShowContextHelp = nullptr;

// A null path is kept as an empty string, and info starts zeroed for the caller to fill.
HelpRequest Request(const char* service, HINSTANCE module, const char* path, WPARAM wParam,
                    LPARAM lParam, int32_t contextId) {
  return {service, module, path ? path : "", wParam, lParam, contextId, {}};
}

int WINAPI KeepShowHelp(HINSTANCE module, const char* path, WPARAM wParam, LPARAM lParam,
                        int32_t contextId) {
  HelpRequest request = Request("ShowHelp", module, path, wParam, lParam, contextId);
  if (lParam) memcpy(&request.info, reinterpret_cast<const void*>(lParam), sizeof request.info);
  if (g_requests) g_requests->push_back(request);
  return g_hostShowHelp(module, path, wParam, lParam, contextId);
}

// Unlike KeepShowHelp it never reads through lParam, so info stays zeroed in these requests.
int WINAPI KeepShowContextHelp(HINSTANCE module, const char* path, WPARAM wParam, LPARAM lParam,
                               int32_t contextId) {
  if (g_requests)
    g_requests->push_back(Request("ShowContextHelp", module, path, wParam, lParam, contextId));
  return g_hostShowContextHelp(module, path, wParam, lParam, contextId);
}

}  // namespace

void OptionsDialog::SetUp() {
  Placement::SetUp();
  HostOptions options;
  options.helpPath = kHelpPath;
  // The old host is destroyed first; assigning the new one directly would build it while the old
  // one still existed.
  host_.reset();
  host_ = std::make_unique<Host>(options);
  // A copy, so that replacing the help entries below leaves the host's own table as it is.
  services_ = *host_->Services();
  // Both must be saved before they are replaced, or the replacements would end up calling
  // themselves without end.
  g_hostShowHelp = services_.ShowHelp;
  g_hostShowContextHelp = services_.ShowContextHelp;
  services_.ShowHelp = KeepShowHelp;
  services_.ShowContextHelp = KeepShowContextHelp;
  g_requests = &helpRequests_;
  owner_ = CreateWindowExA(0, "#32770", "Host", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                           nullptr, nullptr, nullptr);
  ASSERT_NE(owner_, nullptr);
  Win32ClearMessageBoxes();
}

void OptionsDialog::TearDown() {
  EXPECT_TRUE(IsWindowEnabled(owner_)) << "the owner is enabled again";
  EXPECT_EQ(Win32FindDialog(IDD_IMPORT_PDF), nullptr);
  EXPECT_EQ(Win32FindDialog(IDD_PASSWORD), nullptr);
  DestroyWindow(owner_);
  // The global points into this fixture, so it is cleared before the fixture goes; a later help
  // call is then only passed on.
  g_requests = nullptr;
  Win32ClearMessageBoxes();
  Placement::TearDown();
}

// The record points at the fixture's services_ and owner_, so it must not be used after the test
// ends.
std::unique_ptr<FilterRecord> OptionsDialog::OptionsRecord(const std::string& path) {
  std::unique_ptr<FilterRecord> record = RecordFor(path);
  record->parentWindow = owner_;
  record->services = &services_;
  return record;
}

int OptionsDialog::RunOptions(const std::string& path, int32_t* status) {
  std::unique_ptr<FilterRecord> record = OptionsRecord(path);
  int result = Call(CmdOptions, record.get());
  // Filled in whatever the result, so a failed command's status can be checked too.
  if (status) *status = record->status;
  return result;
}

std::string OptionsDialog::PagesPdf(const std::string& name,
                                    const std::vector<PdfPageSize>& sizes) {
  PdfOptions options;
  options.pages = sizes;
  return MakePdf(name, options);
}

std::string OptionsDialog::DistinctPagesPdf(const std::string& name, int pages) {
  std::vector<PdfPageSize> sizes;
  for (int i = 0; i < pages; ++i) sizes.push_back(DistinctPageSize(i));
  return PagesPdf(name, sizes);
}

// Compares the answer with the expected size of each page at each of the four resolutions; the
// first match wins. A failed command also gives {-1, -1}, as does a page at or beyond the given
// count.
Choice OptionsDialog::ChoiceOf(const std::string& path, int pages) {
  std::unique_ptr<FilterRecord> record = RecordFor(path);
  if (Call(CmdGetInfo, record.get()) != 1) return {-1, -1};
  for (int page = 0; page < pages; ++page)
    for (int resolution = 0; resolution < 4; ++resolution) {
      PixelSize size = InfoSize(DistinctPageSize(page), resolution);
      if (size.width == record->width && size.height == record->height) return {page, resolution};
    }
  return {-1, -1};
}

void OptionsDialog::Press(UINT templateId, int buttonId) {
  // The step runs after Press has returned, so buttonId is captured by value.
  script_.On(templateId,
             [buttonId](HWND dialog) { EXPECT_TRUE(Win32Click(GetDlgItem(dialog, buttonId))); });
}

// Queues two steps, the typing before the button, so the text is in the field when the dialog is
// answered.
void OptionsDialog::TypePassword(const std::string& password, int buttonId) {
  script_.On(IDD_PASSWORD, [password](HWND dialog) {
    EXPECT_TRUE(Win32TypeText(GetDlgItem(dialog, IDC_PASSWORD), password.c_str()));
  });
  Press(IDD_PASSWORD, buttonId);
}

// Reads by index until no box is left and removes none, so a second call returns the earlier texts
// again; SetUp and TearDown clear them.
std::vector<std::string> OptionsDialog::MessageBoxTexts() const {
  std::vector<std::string> texts;
  char text[256], caption[64];
  UINT type;
  for (int i = 0; Win32GetMessageBox(i, text, sizeof text, caption, sizeof caption, &type); ++i) {
    EXPECT_EQ(type, static_cast<UINT>(MB_OK)) << text << ": an OK button only";
    texts.push_back(text);
  }
  return texts;
}

// Without a surface the result is 0 x 0 with no pixels, and At must not be called on it.
Pixels CopyPixels(HWND window) {
  Pixels copy;
  HDC dc = GetDC(window);
  Win32Surface surface = {};
  if (Win32GetSurface(dc, &surface)) {
    copy.width = surface.width;
    copy.height = surface.height;
    for (int y = 0; y < surface.height; ++y) {
      // Each row is found by the stride, so any padding between rows is left out and At can index
      // by width alone.
      const uint32_t* row = reinterpret_cast<const uint32_t*>(surface.pixels + y * surface.stride);
      // The unused top byte is whatever the last painter left there.
      for (int x = 0; x < surface.width; ++x) copy.pixels.push_back(row[x] & 0x00FFFFFF);
    }
  }
  ReleaseDC(window, dc);
  return copy;
}
