// SPDX-License-Identifier: GPL-2.0-or-later
// The built pageplace.dll loaded by full path, as a Windows host loads a
// plug-in: the one export under its plain name, the resources the host and
// the dialogs read, and previews of pages drawn through it.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "filter_api/filter_record.h"
#include "pageplace/resource_ids.h"
#include "pdf_fixtures.h"
#include "platform_win32.h"
// After windows.h, which it needs.
#include <winver.h>
#include "program_run.h"

namespace {

// The rows of an import, as one image of pixels of blue, green and red
// bytes, the order of Windows' bitmaps.
struct Preview {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> rgb;

  const uint8_t* Pixel(int x, int y) const { return &rgb[3 * (size_t(y) * width + x)]; }
};

int WINAPI CollectRows(void* data, int32_t firstRow, int32_t, int32_t rowCount, int32_t width,
                       int32_t bytesPerRow, int32_t, uint32_t userData) {
  auto* preview = reinterpret_cast<Preview*>(uintptr_t(userData));
  if (rowCount == 0) return 1;
  preview->width = width;
  preview->height = firstRow + rowCount;
  preview->rgb.resize(3 * size_t(width) * preview->height);
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  for (int32_t n = 0; n < rowCount; ++n)
    std::copy_n(bytes + size_t(n) * bytesPerRow, 3 * size_t(width),
                &preview->rgb[3 * size_t(width) * (firstRow + n)]);
  return 1;
}

// A PDF file in the temporary folder, removed with the object.
class ScratchPdf {
 public:
  explicit ScratchPdf(const HandPage& page) {
    char folder[MAX_PATH], name[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    GetTempFileNameA(folder, "pdf", 0, name);
    path_ = name;
    WriteHandPdf(path_, {page});
  }
  ~ScratchPdf() { DeleteFileA(path_.c_str()); }
  ScratchPdf(const ScratchPdf&) = delete;
  ScratchPdf& operator=(const ScratchPdf&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

class PageplaceDll : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = BesideThisProgram("pageplace.dll");
    module = LoadLibraryA(path.c_str());
    ASSERT_NE(module, nullptr) << path << ": error " << GetLastError();
    FARPROC address = GetProcAddress(module, "FilterEntry");
    entry = reinterpret_cast<FilterEntryProc>(reinterpret_cast<void*>(address));
    ASSERT_NE(entry, nullptr);
  }
  void TearDown() override {
    if (module) FreeLibrary(module);
  }

  // The first page of the file at 72 DPI, as the host's preview asks for it.
  Preview PreviewOf(const std::string& path, const RECT& frame) {
    FilterRecord record{};
    Preview preview;
    record.recordSize = kFilterRecordSize;
    record.flags = FlagPreview;
    record.filePath = const_cast<char*>(path.c_str());
    record.frameRect = frame;
    record.putRowsProc = CollectRows;
    record.userData = uint32_t(reinterpret_cast<uintptr_t>(&preview));
    EXPECT_EQ(entry(CmdGetInfo, &record), 1) << record.status;
    EXPECT_EQ(entry(CmdImport, &record), 1) << record.status;
    EXPECT_EQ(entry(CmdRelease, &record), 1);
    return preview;
  }

  HMODULE module = nullptr;
  FilterEntryProc entry = nullptr;
};

TEST_F(PageplaceDll, ExportsTheEntryUnderItsPlainNameOnly) {
  for (const char* name : {"FilterEntry@8", "_FilterEntry@8", "DllMain", "AGMInit"})
    EXPECT_EQ(GetProcAddress(module, name), nullptr) << name;
  FilterRecord record{};
  record.recordSize = kFilterRecordSize;
  EXPECT_EQ(entry(2, &record), 0);
  EXPECT_EQ(entry(CmdImport, nullptr), 0);
}

TEST_F(PageplaceDll, CarriesTheDescriptorDialogsStringsAndResolutionList) {
  const WORD english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
  HRSRC descriptor =
      FindResourceExA(module, "IEFLT", MAKEINTRESOURCEA(IDR_FILTER_DESCRIPTOR), english);
  ASSERT_NE(descriptor, nullptr);
  ASSERT_EQ(SizeofResource(module, descriptor), 78u);
  const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, descriptor)));
  EXPECT_EQ(std::string(bytes, 4), std::string("FLT\0", 4));
  uint32_t size = 0;
  memcpy(&size, bytes + 4, sizeof size);
  EXPECT_EQ(size, 74u);
  for (int id : {IDD_IMPORT_PDF, IDD_PASSWORD})
    EXPECT_NE(FindResourceExA(module, MAKEINTRESOURCEA(5), MAKEINTRESOURCEA(id), english), nullptr)
        << id;
  EXPECT_NE(FindResourceA(module, MAKEINTRESOURCEA(IDD_IMPORT_PDF), MAKEINTRESOURCEA(240)),
            nullptr);
  char text[256];
  for (int id : {IDS_SELECTED_PAGE, IDS_PAGE_TIP, IDS_WRONG_PASSWORD, IDS_NO_PERMISSION})
    EXPECT_GT(LoadStringA(module, id, text, sizeof text), 0) << id;
  ASSERT_GT(LoadStringA(module, IDS_PAGE_TIP, text, sizeof text), 0);
  EXPECT_STREQ(text, "Page %d");
}

// What a host or a person reads from the file's properties: the project's
// version in the fixed part and in the strings.
TEST_F(PageplaceDll, CarriesTheProjectsVersion) {
  const std::string path = BesideThisProgram("pageplace.dll");
  DWORD unused = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &unused);
  ASSERT_GT(size, 0u) << "error " << GetLastError();
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, info.data()));
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, DWORD(MAKELONG(EXPECTED_MINOR, EXPECTED_MAJOR)));
  EXPECT_EQ(fixed->dwFileVersionLS, DWORD(MAKELONG(0, EXPECTED_PATCH)));
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
  EXPECT_EQ(fixed->dwFileType, DWORD(VFT_DLL));
  const struct {
    const char* name;
    const char* text;
  } strings[] = {{"FileVersion", EXPECTED_VERSION},
                 {"ProductVersion", EXPECTED_VERSION},
                 {"OriginalFilename", "pageplace.dll"}};
  for (const auto& string : strings) {
    const std::string key = std::string("\\StringFileInfo\\040904B0\\") + string.name;
    ASSERT_TRUE(VerQueryValueA(info.data(), key.c_str(), &value, &length)) << key;
    EXPECT_STREQ(static_cast<const char*>(value), string.text) << key;
  }
}

TEST_F(PageplaceDll, OptionsWithoutDialogAnswerAtOnce) {
  ScratchPdf pdf(HandPage{});
  FilterRecord record{};
  record.recordSize = kFilterRecordSize;
  record.flags = FlagNoDialog;
  record.filePath = const_cast<char*>(pdf.Path().c_str());
  EXPECT_EQ(entry(CmdOptions, &record), 1);
  EXPECT_EQ(entry(CmdGetInfo, &record), 1);
  EXPECT_EQ(record.width, 612);
  EXPECT_EQ(record.height, 792);
  EXPECT_EQ(entry(CmdRelease, &record), 1);
}

// Files opened with Win32's calls fail as on Linux: what is not there or is
// no file to read, and what is no PDF.
TEST_F(PageplaceDll, UnreadableFilesGiveTheirStatus) {
  char folder[MAX_PATH];
  GetTempPathA(sizeof folder, folder);
  HandPage page;
  page.content = "not a page";
  ScratchPdf text(page);
  std::ofstream(text.Path(), std::ios::binary) << "just some text, no PDF at all\n";
  struct Row {
    std::string path;
    int32_t status;
  };
  for (const Row& row : {Row{std::string(folder) + "missing.pdf", StatusReadError},
                         Row{std::string(folder) + "missing\\folder\\a.pdf", StatusReadError},
                         Row{folder, StatusReadError}, Row{"NUL", StatusReadError},
                         Row{text.Path(), StatusUnsupported}, Row{"", StatusFailed}}) {
    FilterRecord record{};
    record.recordSize = kFilterRecordSize;
    record.filePath = const_cast<char*>(row.path.c_str());
    EXPECT_EQ(entry(CmdGetInfo, &record), 0) << row.path;
    EXPECT_EQ(record.status, row.status) << row.path;
  }
}

TEST_F(PageplaceDll, PreviewShowsThePage) {
  HandPage page;
  page.mediaBox = {0, 0, 200, 100};
  page.content = FillRect(0, 0, 100, 100, 1, 0, 0) + FillRect(100, 0, 100, 100, 0, 0, 1);
  ScratchPdf pdf(page);
  Preview preview = PreviewOf(pdf.Path(), {0, 0, 200, 100});
  ASSERT_EQ(preview.width, 200);
  ASSERT_EQ(preview.height, 100);
  struct Probe {
    int x, y;
    uint8_t blue, green, red;
  };
  for (Probe probe : {Probe{5, 5, 0, 0, 255}, Probe{95, 95, 0, 0, 255}, Probe{105, 5, 255, 0, 0},
                      Probe{195, 95, 255, 0, 0}}) {
    const uint8_t* pixel = preview.Pixel(probe.x, probe.y);
    EXPECT_EQ(pixel[0], probe.blue) << probe.x << "," << probe.y;
    EXPECT_EQ(pixel[1], probe.green) << probe.x << "," << probe.y;
    EXPECT_EQ(pixel[2], probe.red) << probe.x << "," << probe.y;
  }
}

// Text in the standard fonts that the file does not embed is drawn with the
// fonts Windows has under their file names; without them it would be left
// out and the page stay white.
TEST_F(PageplaceDll, StandardFontsThatAreNotEmbeddedAreDrawn) {
  for (const char* font : {"Helvetica", "Times-Roman", "Courier", "Helvetica-BoldOblique"}) {
    HandPage page;
    page.mediaBox = {0, 0, 300, 100};
    page.resources = std::string("<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /") +
                     font + " >> >> >>";
    page.content = "BT /F1 60 Tf 10 30 Td (Wine) Tj ET";
    ScratchPdf pdf(page);
    Preview preview = PreviewOf(pdf.Path(), {0, 0, 300, 100});
    ASSERT_EQ(preview.width, 300) << font;
    int dark = 0;
    for (int y = 0; y < preview.height; ++y)
      for (int x = 0; x < preview.width; ++x) dark += preview.Pixel(x, y)[1] < 128;
    EXPECT_GT(dark, 1000) << font;
  }
}

}  // namespace
