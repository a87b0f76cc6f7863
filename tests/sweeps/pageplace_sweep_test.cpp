// SPDX-License-Identifier: GPL-2.0-or-later
// Every allocation pageplace makes and every host service and row callback it
// uses is made to fail in turn, in every command: the command gives the
// status the failure calls for, closes every file it opened, leaves the
// library without open handles or frames, and once the record is released
// neither a temporary file nor a block of the filter's is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "commands.h"
#include "filter_api/filter_entry.h"
#include "filter_memory/testing.h"
#include "placement_fixture.h"

namespace {

struct Scenario {
  const char* name;
  uint32_t command;
  uint32_t flags;
  bool importFirst;  // the record holds an import's output file already
};

const Scenario kScenarios[] = {
    {"info", CmdGetInfo, 0, false},
    {"preview info", CmdGetInfo, FlagPreview, false},
    {"preview import", CmdImport, FlagPreview, false},
    {"import", CmdImport, 0, false},
    {"second import", CmdImport, 0, true},
    {"options without dialog", CmdOptions, FlagNoDialog, false},
    {"release", CmdRelease, 0, true},
};

// What a failure does to the command: its result, the status it stores,
// whether the record then holds the output file's block, and whether it
// stops the command before its driver runs (and so before any progress).
struct Outcome {
  int result;
  int32_t status;
  bool holdsFile;
  bool beforeDriver = false;
};

constexpr int kAsClean = -1;

const std::map<std::string, Outcome> kAllocationOutcomes = {
    {"remembered path", {0, StatusNoMemory, false, true}},
    {"pixel buffer", {0, StatusNoMemory, false}},
    {"temporary file block", {0, StatusNoMemory, false}},
    {"path buffer", {0, StatusNoMemory, true}},
};

const std::map<std::string, Outcome> kServiceOutcomes = {
    {"CreateTempFile", {0, StatusCreateFile, true}},
    {"GetTempFilePath", {0, StatusOutputPath, true}},
    {"AttachOutputFile", {0, StatusFailed, true}},
    {"putRowsProc", {0, StatusFailed, false}},
    {"CloseTempFile", {kAsClean, 0, true}},
    {"ReleaseTempFile", {kAsClean, 0, false}},
};

class PageplaceSweep : public Placement {
 protected:
  void SetUp() override {
    Placement::SetUp();
    PdfOptions options;
    options.pages = {{100, 120}};
    options.withText = true;
    pdf_ = MakePdf("sweep.pdf", options);
  }

  // A fresh host and record on a file the filter has not seen, after the
  // import the scenario needs first.
  void Start(const Scenario& scenario) {
    ForgetPath();
    record_.reset();
    host_ = nullptr;
    host_ = std::make_unique<Host>();
    record_ = RecordFor(pdf_);
    record_->frameRect = {0, 0, 50, 40};
    if (scenario.importFirst) {
      ASSERT_EQ(host_->Call(FilterEntry, CmdImport, record_.get()), 1);
    }
    record_->flags = scenario.flags;
  }

  int Command(const Scenario& scenario) {
    return host_->Call(FilterEntry, scenario.command, record_.get());
  }

  // The release the host makes at the end, and what must be left then.
  void Finish(const std::string& what, bool releaseFails) {
    EXPECT_EQ(host_->Call(FilterEntry, CmdRelease, record_.get()), 1) << what;
    EXPECT_EQ(record_->tempFileRef, nullptr) << what;
    EXPECT_EQ(PlacedTestGetCounts().frameDepth, 0) << what;
    ExpectNothingLeft();
    ForgetPath();
    if (!releaseFails) {
      EXPECT_TRUE(std::filesystem::is_empty(host_->TempFiles().Folder())) << what << ": file left";
    }
  }

  // Every file the filter created is closed again.
  void ExpectFilesClosed(const std::string& what) const {
    size_t opened = 0;
    for (const ServiceCall& create : host_->Log().CallsOf("CreateTempFile"))
      if (!create.forced && create.result != "0x00000000") ++opened;
    EXPECT_EQ(host_->Log().CallsOf("CloseTempFile").size(), opened) << what;
  }

  void ExpectOutcome(const Outcome& outcome, int clean, int result, const std::string& what) {
    EXPECT_EQ(result, outcome.result == kAsClean ? clean : outcome.result) << what;
    EXPECT_EQ(record_->status, outcome.result == kAsClean ? 0 : outcome.status) << what;
    if (record_->status && !outcome.beforeDriver) {
      EXPECT_EQ(host_->Callbacks().ProgressCalls().back().percent, 100) << what;
    }
    ExpectFilesClosed(what);
  }

  // Calls of the service the host has counted already, for the failure plan.
  int CallsSoFar(const std::string& service) const {
    if (service == "putRowsProc") return int(host_->Callbacks().RowCalls().size());
    return int(host_->Log().CallsOf(service).size());
  }

  std::string pdf_;
  std::unique_ptr<FilterRecord> record_;
};

TEST_F(PageplaceSweep, EveryAllocationFailsCleanly) {
  std::set<std::string> failed;
  for (const Scenario& scenario : kScenarios) {
    Start(scenario);
    FilterMemoryReset();
    int clean = Command(scenario);
    uint32_t allocations = FilterMemoryCalls();
    Finish(scenario.name, false);
    for (uint32_t n = 1; n <= allocations; ++n) {
      std::string what = std::string(scenario.name) + ", allocation " + std::to_string(n);
      int32_t liveBefore = FilterMemoryLiveBlocks();
      Start(scenario);
      FilterMemoryFailAt(n);
      int result = Command(scenario);
      const char* purpose = FilterMemoryFailedPurpose();
      FilterMemoryReset();
      ASSERT_NE(purpose, nullptr) << what;
      auto found = kAllocationOutcomes.find(purpose);
      ASSERT_NE(found, kAllocationOutcomes.end()) << what << ": no outcome for " << purpose;
      failed.insert(purpose);
      ExpectOutcome(found->second, clean, result, what + " (" + purpose + ")");
      if (!scenario.importFirst) {
        EXPECT_EQ(record_->tempFileRef != nullptr, found->second.holdsFile) << what;
      }
      Finish(what, false);
      EXPECT_EQ(FilterMemoryLiveBlocks(), liveBefore) << what;
    }
  }
  for (const auto& [purpose, outcome] : kAllocationOutcomes)
    EXPECT_TRUE(failed.count(purpose)) << purpose << " is never allocated";
}

TEST_F(PageplaceSweep, EveryServiceCallFailsCleanly) {
  std::set<std::string> swept;
  for (const Scenario& scenario : kScenarios) {
    Start(scenario);
    size_t before = host_->Log().Calls().size(), rowsBefore = host_->Callbacks().RowCalls().size();
    int clean = Command(scenario);
    std::map<std::string, int> calls;
    for (size_t i = before; i < host_->Log().Calls().size(); ++i)
      ++calls[host_->Log().Calls()[i].name];
    calls.erase("ShowHelp");
    if (host_->Callbacks().RowCalls().size() > rowsBefore)
      calls["putRowsProc"] = int(host_->Callbacks().RowCalls().size() - rowsBefore);
    Finish(scenario.name, false);
    for (const auto& [service, count] : calls) {
      auto found = kServiceOutcomes.find(service);
      ASSERT_NE(found, kServiceOutcomes.end()) << scenario.name << " calls " << service;
      swept.insert(service);
      for (int nth = 1; nth <= count; ++nth) {
        std::string what =
            std::string(scenario.name) + ", " + service + " call " + std::to_string(nth);
        int32_t liveBefore = FilterMemoryLiveBlocks();
        Start(scenario);
        host_->Failures().Fail(service, CallsSoFar(service) + nth);
        int result = Command(scenario);
        ExpectOutcome(found->second, clean, result, what);
        if (!scenario.importFirst) {
          EXPECT_EQ(record_->tempFileRef != nullptr, found->second.holdsFile) << what;
        }
        host_->Failures().Clear();
        Finish(what, service == "ReleaseTempFile");
        EXPECT_EQ(FilterMemoryLiveBlocks(), liveBefore) << what;
      }
    }
  }
  for (const auto& [service, outcome] : kServiceOutcomes)
    EXPECT_TRUE(swept.count(service)) << service << " is never called";
}

}  // namespace
