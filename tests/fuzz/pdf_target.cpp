// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target of the PDF filter over the PDF's bytes: one input is one
// placement of the file its bytes after the first make, through the
// substitute host. The first byte chooses whether the options dialog runs
// (drawing the page thumbnails, at the resolution it chooses, then
// accepted), and whether the import is a preview into a frame. Every command
// is held against the interface's promises; the placement's release leaves
// no temporary file, library handle or block of the filter's.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "command_run.h"
#include "filter_api/filter_entry.h"
#include "filter_memory/testing.h"
#include "fuzz_bytes.h"
#include "fuzz_check.h"
#include "host/host.h"
#include "module_state.h"
#include "pageplace/resource_ids.h"
#include "pageplace_checks.h"
#include "temp_folder.h"
#include "win32_automation.h"

namespace {

constexpr uint8_t kPreviewBit = 1;
constexpr uint8_t kDialogBit = 2;
constexpr int kResolutionShift = 2;  // two bits: the index in the dialog's list
constexpr RECT kFrame = {0, 0, 120, 90};

// The file the PDF is read from, in a folder of this process's own.
const std::string& PdfPath() {
  static const TempFolder folder;
  static const std::string path = folder.Path("placed.pdf");
  return path;
}

void WritePdf(const Bytes& pdf) {
  std::ofstream file(PdfPath(), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(pdf.data()), std::streamsize(pdf.size()));
  FUZZ_CHECK(file.good(), "the PDF could not be written");
}

// Chooses the resolution and accepts the dialog once its thumbnails are drawn.
void AcceptDialog(HWND dialog, void* resolution) {
  Win32SelectComboItem(GetDlgItem(dialog, IDC_RESOLUTION), *static_cast<int*>(resolution));
  Win32Click(GetDlgItem(dialog, IDOK));
}

// The dialog's command: no rows, no progress, the library's handles as they
// were, and a status only on failure.
void CheckDialog(const CommandRun& run, const PlacedTestCounts& handles) {
  FUZZ_CHECK(run.rows.empty() && run.progress.empty(), "the dialog delivered rows or progress");
  FUZZ_CHECK(run.after.status == 0 || FilterStatusName(run.after.status),
             "a status outside the host's table");
  if (run.after.status != 0) FUZZ_CHECK(run.result == 0, "a failed dialog returned 1");
  PlacedTestCounts now = PlacedTestGetCounts();
  FUZZ_CHECK(now.documents == handles.documents && now.pages == handles.pages &&
                 now.ports == handles.ports && now.frameDepth == handles.frameDepth,
             "a library handle outlived the dialog");
}

bool MentionsEncryption(const Bytes& pdf) {
  static const char kEncrypt[] = "/Encrypt";
  return std::search(pdf.begin(), pdf.end(), kEncrypt, kEncrypt + strlen(kEncrypt)) != pdf.end();
}

void RunPlacement(uint8_t choice, const Bytes& pdf) {
  Host host;
  std::unique_ptr<char[]> path(new char[PdfPath().size() + 1]);
  memcpy(path.get(), PdfPath().c_str(), PdfPath().size() + 1);
  std::unique_ptr<FilterRecord> record = host.NewRecord();
  record->filePath = path.get();
  CallbackLog log;
  log.Install(record.get(), 0);
  const PlacedTestCounts handles = PlacedTestGetCounts();
  PlacementContext context = {&host.TempFiles(), handles, MentionsEncryption(pdf)};

  if (choice & kDialogBit) {
    int resolution = (choice >> kResolutionShift) & 3;
    Win32ClearScript();
    Win32AddScriptStep(IDD_IMPORT_PDF, AcceptDialog, &resolution);
    CheckDialog(RunCommand(FilterEntry, CmdOptions, record.get(), log), handles);
    Win32ClearScript();
    record->status = 0;
  }
  CheckPageplaceCommand(RunCommand(FilterEntry, CmdGetInfo, record.get(), log), context);
  record->status = 0;
  record->flags = choice & kPreviewBit ? uint32_t{FlagPreview} : 0u;
  record->frameRect = choice & kPreviewBit ? kFrame : RECT{};
  CheckPageplaceCommand(RunCommand(FilterEntry, CmdImport, record.get(), log), context);
  CheckPageplaceCommand(RunCommand(FilterEntry, CmdRelease, record.get(), log), context);
  FUZZ_CHECK(FolderIsEmpty(host.TempFiles().Folder()), "a temporary file outlived the release");
  // The remembered path is the filter's until it is unloaded; this input's
  // copy goes, so that what the filter holds afterwards is what it lost.
  ForgetPath();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzBytes input(data, size);
  const uint8_t choice = input.Next();
  const Bytes pdf = input.Rest();
  WritePdf(pdf);
  const int32_t heldBefore = FilterMemoryLiveBlocks();
  RunPlacement(choice, pdf);
  FUZZ_CHECK(FilterMemoryLiveBlocks() == heldBefore, "the filter still holds memory");
  return 0;
}
