// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target of the EPS filter: one input is one placed file, run through
// the commands its first bytes choose and released at the end, on a record
// of the substitute host whose services make real temporary files and run
// the host's own preview filters. The file lies in a heap block of exactly
// its size, so the sanitizer catches a read beyond it. The input runs once
// with each set of hex kernels the processor has, and every set must make
// the commands end alike and deliver the same rows.
#include <stdint.h>
#include <string.h>

#include <memory>

#include "command_run.h"
#include "eps_fixtures.h"
#include "filter_api/filter_entry.h"
#include "filter_memory/testing.h"
#include "fuzz_check.h"
#include "hex_decoder.h"
#include "host/host.h"
#include "pixplace_checks.h"
#include "pixplace_plan.h"
#include "record_choices.h"
#include "temp_folder.h"

namespace {

const char kFilePath[] = "placed.eps";

// What the commands of a plan did that any set of kernels must do alike:
// each command's result and status, and the row calls with their bytes.
std::vector<int64_t> Outcome(const CommandRun& run) {
  std::vector<int64_t> outcome = {run.result, run.after.status};
  for (const RowsCall& call : run.rows)
    outcome.insert(outcome.end(), {call.firstRow, call.rowCount, call.width, call.bytesPerRow,
                                   call.percent, int64_t(call.digest)});
  return outcome;
}

std::vector<int64_t> RunPlan(const PixplacePlan& plan) {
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
  std::vector<int64_t> outcome;
  for (uint32_t command : commands) {
    CommandRun run = RunCommand(FilterEntry, command, record.get(), log);
    CheckPixplaceCommand(run, host.Pictures());
    if (filesGo)
      FUZZ_CHECK(FolderIsEmpty(host.TempFiles().Folder()), "a temporary file outlived a command");
    std::vector<int64_t> step = Outcome(run);
    outcome.insert(outcome.end(), step.begin(), step.end());
  }
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t heldBefore = FilterMemoryLiveBlocks();
  const PixplacePlan plan = DecodePixplaceInput(data, size);
  std::vector<int64_t> first;
  for (const HexKernels* kernels : {&ScalarHexKernels(), Ssse3HexKernels(), Avx2HexKernels()}) {
    if (!kernels) continue;
    ForceHexKernels(kernels);
    std::vector<int64_t> outcome = RunPlan(plan);
    if (kernels == &ScalarHexKernels())
      first = outcome;
    else
      FUZZ_CHECK(outcome == first, "the hex kernels made the commands differ");
  }
  ForceHexKernels(nullptr);
  FUZZ_CHECK(FilterMemoryLiveBlocks() == heldBefore, "the filter still holds memory");
  return 0;
}
