// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target of the PDF filter's reading of what the host hands it: one
// input is one placement, the commands, flags, frame and path its bytes
// choose, on a record of the substitute host, released at the end. The
// page and resolution are what an accepted options dialog left for the
// path; the dialog itself never opens (FlagNoDialog). Only fields are
// fuzzed: every pointer in the record is the host's, and the path text
// lies in a heap block of exactly its size.
#include <stdint.h>
#include <string.h>

#include <memory>
#include <string>

#include "command_run.h"
#include "filter_api/filter_entry.h"
#include "filter_memory/testing.h"
#include "fuzz_check.h"
#include "host/host.h"
#include "module_state.h"
#include "pageplace_checks.h"
#include "pageplace_files.h"
#include "pageplace_plan.h"
#include "record_choices.h"
#include "temp_folder.h"

namespace {

// As an accepted options dialog on the path leaves the filter.
void RememberChoice(const std::string& path, const PageSelection& choice) {
  RememberPath(path.c_str());
  rememberedSelection = choice;
}

std::unique_ptr<char[]> ExactText(const std::string& text) {
  std::unique_ptr<char[]> block(new char[text.size() + 1]);
  memcpy(block.get(), text.c_str(), text.size() + 1);
  return block;
}

void RunPlan(const PageplacePlan& plan, const PlacedTestCounts& handles) {
  Host host;
  ArmHostFault(host, plan.hostFault, kPageplaceServices, kPageplaceServiceCount);
  const char* failing = FailedService(plan.hostFault, kPageplaceServices, kPageplaceServiceCount);
  bool filesGo = !failing || strcmp(failing, "ReleaseTempFile") != 0;

  std::string pathText = PathText(plan, TheFiles());
  std::unique_ptr<char[]> path = ExactText(pathText);
  RememberChoice(pathText, plan.choice);
  std::unique_ptr<FilterRecord> record = host.NewRecord();
  record->filePath = path.get();
  record->flags = plan.flags;
  record->frameRect = plan.frame;
  CallbackLog log;
  log.Install(record.get(), plan.refusedRowsCall);

  PlacementContext context = {&host.TempFiles(), handles,
                              plan.pathKind == PathKind::LockedDocument};
  std::vector<uint32_t> commands = plan.commands;
  commands.push_back(CmdRelease);
  for (uint32_t command : commands)
    CheckPageplaceCommand(RunCommand(FilterEntry, command, record.get(), log), context);
  // The remembered path is the filter's until it is unloaded; this input's
  // copy goes, so that what the filter holds afterwards is what it lost.
  ForgetPath();
  if (filesGo)
    FUZZ_CHECK(FolderIsEmpty(host.TempFiles().Folder()), "a temporary file outlived the release");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PageplacePlan plan = DecodePageplaceInput(data, size);
  PlacedTestCounts handles = PlacedTestGetCounts();
  int32_t heldBefore = FilterMemoryLiveBlocks();
  RunPlan(plan, handles);
  FUZZ_CHECK(FilterMemoryLiveBlocks() == heldBefore, "the filter still holds memory");
  return 0;
}
