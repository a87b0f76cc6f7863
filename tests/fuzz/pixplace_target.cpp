// Fuzz target of the EPS filter: one input is one placed file, run through
// the commands its first bytes choose and released at the end, on a record
// of the substitute host whose services make real temporary files and run
// the host's own preview filters. The file lies in a heap block of exactly
// its size, so the sanitizer catches a read beyond it.
#include <stdint.h>
#include <string.h>

#include <memory>

#include "command_run.h"
#include "eps_fixtures.h"
#include "filter_entry.h"
#include "filter_memory/testing.h"
#include "fuzz_check.h"
#include "host/host.h"
#include "pixplace_checks.h"
#include "pixplace_plan.h"
#include "record_choices.h"
#include "temp_folder.h"

namespace {

const char kFilePath[] = "placed.eps";

void RunPlan(const PixplacePlan& plan) {
  Host host;
  ArmHostFault(host, plan.hostFault, kPixplaceServices, kPixplaceServiceCount);
  const char* failing = FailedService(plan.hostFault, kPixplaceServices, kPixplaceServiceCount);
  bool filesGo = !failing || strcmp(failing, "ReleaseTempFile") != 0;

  ExactBytes file(plan.file);
  std::unique_ptr<char[]> path(new char[sizeof kFilePath]);
  memcpy(path.get(), kFilePath, sizeof kFilePath);
  std::unique_ptr<FilterRecord> record = host.NewRecord();
  record->filePath = path.get();
  record->fileData = file.data();
  record->fileSize = file.size();
  record->flags = plan.flags;
  record->frameRect = plan.frame;
  CallbackLog log;
  log.Install(record.get(), plan.refusedRowsCall);

  std::vector<uint32_t> commands = plan.commands;
  commands.push_back(CmdRelease);
  for (uint32_t command : commands) {
    CommandRun run = RunCommand(FilterEntry, command, record.get(), log);
    CheckPixplaceCommand(run, host.Pictures());
    if (filesGo)
      FUZZ_CHECK(FolderIsEmpty(host.TempFiles().Folder()), "a temporary file outlived a command");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t heldBefore = FilterMemoryLiveBlocks();
  RunPlan(DecodePixplaceInput(data, size));
  FUZZ_CHECK(FilterMemoryLiveBlocks() == heldBefore, "the filter still holds memory");
  return 0;
}
