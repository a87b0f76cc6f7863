// SPDX-License-Identifier: GPL-2.0-or-later
// Every allocation pixplace makes is made to fail in turn, in every command
// and flag combination, until a run needs no more: each failure gives the
// outcome its block calls for, leaves the record holding only live blocks,
// and leaves nothing allocated once the record is released.
#include <gtest/gtest.h>

#include <map>

#include "extra_data.h"
#include "filter_memory/testing.h"
#include "pixplace_sweep.h"

namespace {

// What losing a block does. Blocks of the extra data only leave their part
// out; the plane buffer of the scaling reader ends its import without a
// status; every other block fails the command with StatusNoMemory.
struct Outcome {
  bool failsCommand;
  int32_t status;
  uint32_t flagsLost;  // extra data flags the clean run has and this one lacks
};

const std::map<std::string, Outcome> kOutcomes = {
    {"palette", {true, StatusNoMemory, 0}},
    {"row buffer", {true, StatusNoMemory, 0}},
    {"plane buffer", {true, 0, 0}},
    {"child record", {true, StatusNoMemory, 0}},
    {"child path", {true, StatusNoMemory, 0}},
    {"preview palette", {true, StatusNoMemory, 0}},
    {"embedded block", {false, 0, ExtraBlock | ExtraBlockV7}},
    {"path points", {false, 0, ExtraClipPath}},
    {"path node types", {false, 0, ExtraClipPath}},
    {"path record", {false, 0, ExtraClipPath}},
    {"extra data", {false, 0, ExtraBlock | ExtraBlockV7 | ExtraClipPath}},
};

struct Clean {
  int result;
  uint32_t allocations;
  uint32_t extraFlags;
  size_t rows;
};

Clean CleanRun(const PixScenario& scenario) {
  PixRun run(scenario);
  FilterMemoryReset();
  run.Command();
  Clean clean = {run.result, FilterMemoryCalls(), run.ExtraFlags(),
                 run.host->Callbacks().RowCalls().size()};
  run.Release();
  return clean;
}

void ExpectOutcome(const PixRun& run, const Clean& clean, const std::string& what) {
  const char* purpose = FilterMemoryFailedPurpose();
  ASSERT_NE(purpose, nullptr) << what;
  auto found = kOutcomes.find(purpose);
  ASSERT_NE(found, kOutcomes.end()) << what << ": no outcome known for " << purpose;
  const Outcome& outcome = found->second;
  if (outcome.failsCommand) {
    EXPECT_EQ(run.result, 0) << what;
    EXPECT_EQ(run.record->status, outcome.status) << what;
  } else {
    EXPECT_EQ(run.result, clean.result) << what;
    EXPECT_EQ(run.record->status, 0) << what;
    EXPECT_EQ(run.ExtraFlags(), clean.extraFlags & ~outcome.flagsLost) << what;
  }
}

TEST(PixplaceAllocationSweep, EveryAllocationFailsCleanly) {
  std::set<std::string> failed;
  for (const PixScenario& scenario : PixScenarios()) {
    Clean clean = CleanRun(scenario);
    for (uint32_t n = 1; n <= clean.allocations; ++n) {
      std::string what = scenario.name + ", allocation " + std::to_string(n);
      int32_t liveBefore = FilterMemoryLiveBlocks();
      PixRun run(scenario);
      FilterMemoryFailAt(n);
      run.Command();
      ExpectOutcome(run, clean, what);
      if (FilterMemoryFailedPurpose()) failed.insert(FilterMemoryFailedPurpose());
      run.Release();
      FilterMemoryReset();
      EXPECT_EQ(FilterMemoryLiveBlocks(), liveBefore) << what;
      EXPECT_TRUE(run.LeftFiles().empty()) << what;
    }
  }
  // The scenarios reach every block the filter allocates.
  for (const auto& [purpose, outcome] : kOutcomes) EXPECT_TRUE(failed.count(purpose)) << purpose;
}

}  // namespace
