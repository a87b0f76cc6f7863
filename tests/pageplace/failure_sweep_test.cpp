// SPDX-License-Identifier: GPL-2.0-or-later
// Every library call the filter makes is made to fail once, call by call,
// in every command: the command must fail with the status its failure maps
// to, close every frame and leave nothing behind.
#include <set>

#include "placement_fixture.h"

namespace {

constexpr int32_t kSweepError = PdfErrorCode(13, 8);  // maps to StatusNoMemory
constexpr int kMaxCallsSwept = 40;

enum Expect { Mapped, LibraryInit, Failed, MappedOrFailed };

struct SweptCall {
  const char* name;
  Expect status;
  bool answers;  // has a result that can come back null
};

// The calls a full import makes, and the status a raise in each gives.
// Failures while printing become StatusFailed; memory is taken both while
// drawing and while printing. ASfree is left out: a free that fails keeps
// its block whatever the caller does.
const SweptCall kCalls[] = {
    {"AGMInit", LibraryInit, true},
    {"PDFToolKitInit", LibraryInit, true},
    {"ADKGetVersion", LibraryInit, true},
    {"CCSetSystemCalibration", Mapped, false},
    {"ASPathFromPlatformPath", Mapped, true},
    {"PDDocOpen", Mapped, true},
    {"PDDocAcquirePage", Mapped, true},
    {"PDPageGetFlippedMatrix", Mapped, false},
    {"PDPageGetCropBox", Mapped, false},
    {"FixedMatrixTransformRect", Mapped, false},
    {"PDPageGetDefaultMatrix", Mapped, false},
    {"FixedMul", Mapped, true},
    {"AGMNewRasterDev", Mapped, true},
    {"AGMNewRasterPort", Mapped, true},
    {"AGMConcat", Mapped, false},
    {"PDPageDrawContents", Mapped, false},
    {"AGMDeletePort", Mapped, false},
    {"AGMDeleteRasterDev", Mapped, false},
    {"ASmalloc", MappedOrFailed, true},
    {"PDFontDownloadContextCreate", Failed, true},
    {"PDDocPrintPages", Failed, false},
    {"PDFontGetSubtype", Failed, true},
    {"ASAtomFromString", Failed, true},
    {"PDFontStreamPS", Failed, true},
    {"PDFontDownloadContextDestroy", Failed, false},
    {"ASFileSysReleasePathName", Mapped, false},
    {"PDPageRelease", Mapped, false},
    {"PDDocClose", Mapped, false},
};

struct Scenario {
  const char* name;
  uint32_t command;
  uint32_t flags;
  // Calls of kCalls this command makes at least once.
  std::set<std::string> makes;
};

// By name: printed byte by byte, the struct's padding would be read unset.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

const std::set<std::string> kStartup = {"AGMInit", "PDFToolKitInit", "ADKGetVersion",
                                        "CCSetSystemCalibration"};
std::set<std::string> With(std::set<std::string> names, std::set<std::string> more) {
  names.insert(more.begin(), more.end());
  return names;
}
const std::set<std::string> kInfo =
    With(kStartup, {"ASPathFromPlatformPath", "PDDocOpen", "PDDocAcquirePage",
                    "PDPageGetFlippedMatrix", "PDPageGetCropBox", "FixedMatrixTransformRect",
                    "ASFileSysReleasePathName", "PDPageRelease", "PDDocClose"});
const std::set<std::string> kPreview = With(
    kInfo, {"PDPageGetDefaultMatrix", "FixedMul", "AGMNewRasterDev", "AGMNewRasterPort",
            "AGMConcat", "PDPageDrawContents", "AGMDeletePort", "AGMDeleteRasterDev", "ASmalloc"});
const std::set<std::string> kImport = With(
    kPreview, {"PDFontDownloadContextCreate", "PDDocPrintPages", "PDFontDownloadContextDestroy",
               "PDFontGetSubtype", "ASAtomFromString", "PDFontStreamPS"});

class FailureSweep : public Placement, public ::testing::WithParamInterface<Scenario> {
 protected:
  void SetUp() override {
    Placement::SetUp();
    PdfOptions options;
    options.pages = {{100, 120}};
    options.withText = true;
    pdf_ = MakePdf("sweep.pdf", options);
  }

  // One run with the k-th call of name failing; returns the command's result.
  int RunFailing(const char* name, int k, bool answerNull, int32_t* status) {
    ReloadFilter();
    host_ = nullptr;
    host_ = std::make_unique<Host>();
    if (answerNull) {
      PlacedTestFailCallNull(name, k);
    } else {
      PlacedTestFailCall(name, k, kSweepError);
    }
    auto record = RecordFor(pdf_, GetParam().flags);
    record->frameRect = {0, 0, 50, 40};
    int result = Call(GetParam().command, record.get());
    *status = record->status;
    PlacedTestClearFailures();
    EXPECT_EQ(Call(CmdRelease, record.get()), 1);
    ExpectCleanRun(name, k, result, *status);
    return result;
  }

  void ExpectCleanRun(const char* name, int k, int result, int32_t status) {
    SCOPED_TRACE(std::string(name) + " call " + std::to_string(k));
    EXPECT_EQ(result == 1, status == 0) << "status " << status;
    EXPECT_TRUE(status == 0 || FilterStatusName(status)) << status;
    EXPECT_EQ(PlacedTestGetCounts().frameDepth, 0);
    ExpectNothingLeft();
    const ServiceLog& log = host_->Log();
    size_t opened = 0;
    for (const ServiceCall& create : log.CallsOf("CreateTempFile")) {
      if (create.forced || create.result == "0x00000000") continue;
      ++opened;
      EXPECT_EQ(host_->TempFiles().Find(create.fileId), nullptr) << "temporary file left";
    }
    EXPECT_EQ(log.CallsOf("CloseTempFile").size(), opened);
  }

  std::string pdf_;
};

int32_t ExpectedStatus(Expect expect, int32_t status) {
  switch (expect) {
    case Mapped:
      return StatusNoMemory;
    case LibraryInit:
      return StatusLibraryInit;
    case Failed:
      return StatusFailed;
    case MappedOrFailed:
      return status == StatusFailed ? StatusFailed : StatusNoMemory;
  }
  return -1;
}

TEST_P(FailureSweep, EveryCallFailsInTurn) {
  for (const SweptCall& call : kCalls) {
    int k = 1;
    for (; k <= kMaxCallsSwept; ++k) {
      int32_t status = 0;
      if (RunFailing(call.name, k, false, &status) == 1) break;
      EXPECT_EQ(status, ExpectedStatus(call.status, status)) << call.name << " call " << k;
    }
    int calls = k - 1;
    EXPECT_EQ(calls > 0, GetParam().makes.count(call.name) > 0)
        << call.name << " was made " << calls << " times";
    // The same calls answering null instead of raising. A call without a
    // result that does nothing cannot be told from one that worked.
    for (int nth = 1; call.answers && nth <= calls; ++nth) {
      int32_t status = 0;
      RunFailing(call.name, nth, true, &status);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommand, FailureSweep,
    ::testing::Values(Scenario{"GetInfo", CmdGetInfo, 0, kInfo},
                      Scenario{"Import", CmdImport, 0, kImport},
                      Scenario{"PreviewImport", CmdImport, FlagPreview, kPreview},
                      Scenario{"Release", CmdRelease, 0, kStartup},
                      Scenario{"OptionsWithoutDialog", CmdOptions, FlagNoDialog, kStartup}),
    [](const auto& info) { return std::string(info.param.name); });

// Shutting the library down when the filter is unloaded may fail too.
TEST_F(Placement, ShutDownFailureIsHarmless) {
  std::string pdf = MakePdf("a.pdf");
  for (const char* name : {"AGMCleanup", "PDFToolKitTerm"}) {
    auto record = RecordFor(pdf);
    ASSERT_EQ(Call(CmdGetInfo, record.get()), 1);
    PlacedTestFailCall(name, 1, kSweepError);
    ReloadFilter();
    PlacedTestClearFailures();
    EXPECT_EQ(PlacedTestGetCounts().frameDepth, 0);
  }
}

}  // namespace
