// SPDX-License-Identifier: GPL-2.0-or-later
// Every host service pixplace calls, and its row callback, is made to fail
// once in turn, call by call, in every command and flag combination: the
// command gives the status the failure calls for, no temporary file is left
// behind, every file opened is closed, and nothing stays allocated.
#include <gtest/gtest.h>

#include <map>

#include "filter_memory/testing.h"
#include "pixplace_sweep.h"

namespace {

// A service whose failure leaves the preview unread fails the command with
// StatusUnsupported; a failure while tidying up changes nothing. Of the info
// requests only the first counts: the metafile import asks again for the
// picture's size and goes on whatever the answer.
enum Effect { FailsCommand, FirstCallFailsCommand, Ignored };

// A preview file whose close failed is still open. Windows renames no open
// file, so there the preview is not had; elsewhere it is renamed and read.
#ifdef _WIN32
constexpr Effect kFailedCloseEffect = FailsCommand;
#else
constexpr Effect kFailedCloseEffect = Ignored;
#endif

const std::map<std::string, Effect> kEffects = {
    {"CreateTempFile", FailsCommand},      {"WriteTempFile", FailsCommand},
    {"GetTempFilePath", FailsCommand},     {"RenameTempFile", FailsCommand},
    {"ImportWithFilter", FailsCommand},    {"InfoWithFilter", FirstCallFailsCommand},
    {"CloseTempFile", kFailedCloseEffect}, {"ReleaseWithFilter", Ignored},
};

struct Clean {
  int result;
  std::map<std::string, int> calls;  // how often each service was called
  size_t rowCalls;
};

Clean CleanRun(const PixScenario& scenario) {
  PixRun run(scenario);
  run.Command();
  Clean clean = {run.result, {}, run.host->Callbacks().RowCalls().size()};
  for (const ServiceCall& call : run.host->Log().Calls()) ++clean.calls[call.name];
  run.Release();
  return clean;
}

// Files the filter created and did not close.
size_t UnclosedFiles(const ServiceLog& log) {
  size_t created = 0;
  for (const ServiceCall& call : log.CallsOf("CreateTempFile"))
    if (!call.forced && call.result != "0") ++created;
  size_t closed = log.CallsOf("CloseTempFile").size();
  return created > closed ? created - closed : 0;
}

void Sweep(const PixScenario& scenario, const std::string& service, int nth, int clean,
           int32_t expectedStatus, bool failsCommand) {
  std::string what = scenario.name + ", " + service + " call " + std::to_string(nth);
  int32_t liveBefore = FilterMemoryLiveBlocks();
  PixRun run(scenario);
  run.host->Failures().Fail(service, nth);
  run.Command();
  EXPECT_EQ(run.result, failsCommand ? 0 : clean) << what;
  EXPECT_EQ(run.record->status, failsCommand ? expectedStatus : 0) << what;
  EXPECT_TRUE(run.LeftFiles().empty()) << what << ": a file left behind by the command";
  EXPECT_EQ(UnclosedFiles(run.host->Log()), 0u) << what;
  run.Release();
  EXPECT_TRUE(run.LeftFiles().empty()) << what;
  EXPECT_EQ(FilterMemoryLiveBlocks(), liveBefore) << what;
}

TEST(PixplaceServiceSweep, EveryServiceCallFailsCleanly) {
  std::set<std::string> swept;
  for (const PixScenario& scenario : PixScenarios()) {
    Clean clean = CleanRun(scenario);
    for (const auto& [service, count] : clean.calls) {
      auto found = kEffects.find(service);
      ASSERT_NE(found, kEffects.end()) << scenario.name << " calls " << service;
      for (int nth = 1; nth <= count; ++nth) {
        bool fails =
            found->second == FailsCommand || (found->second == FirstCallFailsCommand && nth == 1);
        Sweep(scenario, service, nth, clean.result, StatusUnsupported, fails);
      }
      swept.insert(service);
    }
    // The begin call refused ends the import without a status; the answers
    // to the row calls after it are ignored.
    for (size_t nth = 1; nth <= clean.rowCalls; ++nth)
      Sweep(scenario, "putRowsProc", int(nth), clean.result, 0, nth == 1);
  }
  for (const auto& [service, effect] : kEffects)
    EXPECT_TRUE(swept.count(service)) << service << " is never called";
}

}  // namespace
