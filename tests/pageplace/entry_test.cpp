// SPDX-License-Identifier: GPL-2.0-or-later
#include <string.h>

#include <fstream>
#include <sstream>

#include "placement_fixture.h"

namespace {

using Entry = Placement;

// With undefined symbols left out, nm prints an address, a type and a name on each line, so
// "00001130 T FilterEntry" gives FilterEntry. Type A marks absolute symbols, such as the names of
// symbol versions, which are no functions to call.
TEST(Exports, OnlyFilterEntry) {
  TempFolder folder;
  std::string listing = folder.Path("symbols.txt");
  ASSERT_EQ(RunCapturing({"nm", "-D", "--defined-only", PAGEPLACE_LIBRARY}, listing), 0);
  std::ifstream in(listing);
  std::vector<std::string> exported;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string address, type, name;
    fields >> address >> type >> name;
    if (type != "A") exported.push_back(name);
  }
  EXPECT_EQ(exported, std::vector<std::string>{"FilterEntry"});
}

TEST_F(Entry, UnknownCommandsTouchNothingAndStartNothing) {
  std::string pdf = MakePdf("a.pdf");
  PlacedTestSetStartup(0, 1, 0);  // a start-up would fail and set a status
  for (uint32_t command : {0u, 2u, 4u, 5u, 7u, 8u, 9u, 11u, 12u, 0xFFFFFFFFu}) {
    auto record = RecordFor(pdf);
    FilterRecord before = *record;
    EXPECT_EQ(Call(command, record.get()), 0) << command;
    EXPECT_EQ(memcmp(record.get(), &before, sizeof before), 0) << command;
  }
}

TEST_F(Entry, StartupFailureIsRetriedByTheNextCommand) {
  std::string pdf = MakePdf("a.pdf");
  struct Startup {
    int32_t agmInit, toolkitInit;
    uint32_t version;
  };
  // The drawing half, the documents half or the version refuses in turn.
  for (Startup refused : {Startup{0, 0, 0x10000}, Startup{0x100, 0, 0x10000},
                          Startup{1, 1, 0x10000}, Startup{1, 0, 0x10001}, Startup{1, 0, 0x20000}}) {
    // A start-up that succeeded is kept, so each refusal needs a freshly loaded filter to be met
    // at all.
    ReloadFilter();
    PlacedTestSetStartup(refused.agmInit, refused.toolkitInit, refused.version);
    for (uint32_t command : {CmdGetInfo, CmdRelease, CmdOptions}) {
      // With this flag CmdOptions would answer 1 once started, so its 0 can only come from the
      // refused start-up; a cancelled dialog would answer 0 as well.
      auto record = RecordFor(pdf, FlagNoDialog);
      EXPECT_EQ(Call(command, record.get()), 0);
      EXPECT_EQ(record->status, StatusLibraryInit);
    }
    PlacedTestResetStartup();
    // No reload comes before this call: the same loaded filter must recover.
    auto record = RecordFor(pdf);
    EXPECT_EQ(Call(CmdGetInfo, record.get()), 1);
    EXPECT_EQ(record->status, 0);
    EXPECT_EQ(record->width, 612);
  }
}

TEST_F(Entry, StartsOnceAndAsksNoMore) {
  std::string pdf = MakePdf("a.pdf");
  auto first = RecordFor(pdf);
  ASSERT_EQ(Call(CmdGetInfo, first.get()), 1);
  PlacedTestSetStartup(0, 1, 0);  // a second start-up would fail
  auto second = RecordFor(pdf);
  EXPECT_EQ(Call(CmdGetInfo, second.get()), 1);
  EXPECT_EQ(second->status, 0);
}

TEST_F(Entry, OptionsWithoutDialogOpensNothing) {
  // The file does not exist, so an attempt to open it would show.
  auto record = RecordFor(scratch_.Path("missing.pdf"), FlagNoDialog);
  EXPECT_EQ(Call(CmdOptions, record.get()), 1);
  EXPECT_EQ(record->status, 0);
}

TEST_F(Entry, OptionsDialogLeftUnansweredIsCancelled) {
  std::string pdf = MakePdf("a.pdf");
  auto record = RecordFor(pdf);
  EXPECT_EQ(Call(CmdOptions, record.get()), 0);
  // Status 0 beside a result of 0 tells a cancelled dialog from a failure.
  EXPECT_EQ(record->status, 0);
}

TEST_F(Entry, ReleaseWithoutOutputOnlyAnswers) {
  auto record = RecordFor(scratch_.Path("a.pdf"));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Call(CmdRelease, record.get()), 1);
    EXPECT_EQ(record->status, 0);
    EXPECT_EQ(record->tempFileRef, nullptr);
  }
  EXPECT_TRUE(host_->Log().CallsOf("ReleaseTempFile").empty());
}

TEST_F(Entry, ReleaseHandsBackTheOutputFileOnce) {
  std::string pdf = MakePdf("a.pdf");
  auto record = RecordFor(pdf);
  ASSERT_EQ(Call(CmdImport, record.get()), 1);
  ASSERT_NE(record->tempFileRef, nullptr);
  // The id is copied out now because the release clears tempFileRef, and the checks below still
  // need it.
  TempFileId id = *static_cast<TempFileId*>(record->tempFileRef);
  ASSERT_NE(host_->TempFiles().Find(id), nullptr);

  EXPECT_EQ(Call(CmdRelease, record.get()), 1);
  EXPECT_EQ(record->tempFileRef, nullptr);
  EXPECT_EQ(host_->TempFiles().Find(id), nullptr);
  EXPECT_EQ(Call(CmdRelease, record.get()), 1);
  auto released = host_->Log().CallsOf("ReleaseTempFile");
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0].fileId, id);
}

}  // namespace
