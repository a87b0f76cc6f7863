// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>

#include "fake_host_filter.h"
#include "host/host.h"

namespace {

TEST(HelpServices, GetHelpPathFillsTheHostsTextWithinTheBuffer) {
  HostOptions options;
  options.helpPath = "/help/placing.hlp";
  Host host(options);
  auto record = host.NewRecord();
  char buffer[MAX_PATH];
  // The filler shows which bytes the call wrote and which it left alone.
  memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(host.Services()->GetHelpPath(record.get(), buffer, MAX_PATH), 1);
  EXPECT_STREQ(buffer, "/help/placing.hlp");
  memset(buffer, 'x', sizeof buffer);
  // The path has 17 characters and needs 18 bytes with its end, so 17 is one too few. The call
  // must fail, leave an empty string rather than a cut path, and not touch the byte just past the
  // size it was given.
  EXPECT_EQ(host.Services()->GetHelpPath(record.get(), buffer, 17), 0);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[17], 'x');
  EXPECT_EQ(host.Services()->GetHelpPath(record.get(), nullptr, MAX_PATH), 0);
}

TEST(HelpServices, HelpRequestsAreLoggedWithTheirArguments) {
  Host host;
  char helpPath[MAX_PATH] = "filterhost.hlp";
  // A made-up handle: it only has to come back as a number in the log.
  HINSTANCE module = (HINSTANCE)0x1234;
  EXPECT_EQ(host.Services()->ShowHelp(module, helpPath, 0, (LPARAM)0x00ab0010, 14125), 1);
  EXPECT_EQ(host.Services()->ShowContextHelp(module, helpPath, 0x77, 0x00200030, 14125), 1);
  const auto& calls = host.Log().Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, "ShowHelp");
  // Handles and flags are logged as eight hex digits, the last argument in decimal and the path as
  // text.
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"0x00001234", "filterhost.hlp", "0x00000000",
                                                     "0x00ab0010", "14125"}));
  EXPECT_EQ(calls[1].name, "ShowContextHelp");
  EXPECT_EQ(calls[1].args[2], "0x00000077");
  EXPECT_EQ(calls[1].args[3], "0x00200030");
}

TEST(HostFilterServices, IdsWithoutAFilterAnswerFailure) {
  Host host;
  // No filter is registered with this host, so even an id that has a name must fail. The cast
  // gives the list a single element type.
  for (int32_t id : {(int32_t)HostFilterPageplace, 0, -1, 9999}) {
    auto record = host.NewRecord();
    record->filterId = id;
    EXPECT_EQ(host.Services()->InfoWithFilter(record.get()), 0) << id;
    EXPECT_EQ(host.Services()->ImportWithFilter(record.get()), 0) << id;
    EXPECT_EQ(host.Services()->ReleaseWithFilter(record.get()), 0) << id;
  }
  EXPECT_EQ(host.Services()->InfoWithFilter(nullptr), 0);
}

TEST(HostFilterServices, DispatchOnTheRecordsFilterId) {
  Host host;
  // Different results, 1 and 7, show by the answer which filter was asked.
  auto wmf = std::make_unique<FakeHostFilter>(1);
  auto tiff = std::make_unique<FakeHostFilter>(7);
  // The host takes over the filters below, so plain pointers are kept to look into them; they hold
  // as long as the host does.
  FakeHostFilter* wmfSeen = wmf.get();
  FakeHostFilter* tiffSeen = tiff.get();
  host.RegisterFilter(HostFilterWmf, std::move(wmf));
  host.RegisterFilter(HostFilterTiff, std::move(tiff));
  auto record = host.NewRecord();
  char path[] = "/tmp/picture.TIF";
  record->filePath = path;
  record->filterId = HostFilterTiff;
  EXPECT_EQ(host.Services()->InfoWithFilter(record.get()), 7);
  EXPECT_EQ(host.Services()->ImportWithFilter(record.get()), 7);
  EXPECT_EQ(host.Services()->ReleaseWithFilter(record.get()), 7);
  EXPECT_TRUE(wmfSeen->seen.empty());
  ASSERT_EQ(tiffSeen->seen.size(), 3u);
  EXPECT_STREQ(tiffSeen->seen[0].operation, "Info");
  EXPECT_STREQ(tiffSeen->seen[1].operation, "Import");
  EXPECT_STREQ(tiffSeen->seen[2].operation, "Release");
  EXPECT_EQ(tiffSeen->seen[0].record, record.get());
  const ServiceCall& info = host.Log().Calls()[0];
  EXPECT_EQ(info.name, "InfoWithFilter");
  // The record's filterId, logged in decimal.
  EXPECT_EQ(info.args[1], "772");
  EXPECT_EQ(info.args[2], "/tmp/picture.TIF");
  EXPECT_EQ(info.result, "7");
}

TEST(HostFilterServices, RecordsOfAnotherSizeAreRefused) {
  Host host;
  auto filter = std::make_unique<FakeHostFilter>(1);
  FakeHostFilter* seen = filter.get();
  host.RegisterFilter(HostFilterWmf, std::move(filter));
  auto record = host.NewRecord();
  record->filterId = HostFilterWmf;
  // NewRecord sets 688. A record of another size may be laid out differently, so it must be
  // refused before a filter sees it.
  record->recordSize = 600;
  EXPECT_EQ(host.Services()->InfoWithFilter(record.get()), 0);
  EXPECT_TRUE(seen->seen.empty());
}

// A host filter that uses the host's services itself.
class FileMakingFilter : public FakeHostFilter {
 public:
  FileMakingFilter() : FakeHostFilter(1) {}
  int Info(FilterRecord& record) override {
    TempFileId id;
    // Calls back into the host while the host is still inside InfoWithFilter.
    record.services->CreateTempFile(&id, 0);
    return FakeHostFilter::Info(record);
  }
};

TEST(HostFilterServices, CallsMadeByAHostFilterFollowItsOwnEntryInTheLog) {
  Host host;
  host.RegisterFilter(HostFilterWmf, std::make_unique<FileMakingFilter>());
  auto record = host.NewRecord();
  record->filterId = HostFilterWmf;
  EXPECT_EQ(host.Services()->InfoWithFilter(record.get()), 1);
  // The outer call is entered in the log before its filter runs, although the inner one finishes
  // first.
  EXPECT_EQ(host.Log().Names(), (std::vector<std::string>{"InfoWithFilter", "CreateTempFile"}));
  // The result is filled in after the filter returns, and must reach the first entry although
  // another was added meanwhile.
  EXPECT_EQ(host.Log().Calls()[0].result, "1");
}

TEST(NewRecord, IsZeroedButForTheHostsFields) {
  Host host;
  auto record = host.NewRecord();
  EXPECT_EQ(record->recordSize, 688);
  EXPECT_EQ(record->services, host.Services());
  EXPECT_NE(record->putRowsProc, nullptr);
  EXPECT_NE(record->progressProc, nullptr);
  EXPECT_EQ(record->userData, kHostUserData);
  EXPECT_EQ(record->progressData, kHostProgressData);
  EXPECT_EQ(record->hostContext, kHostContext);
  // Starts from zero and takes over only the seven fields the host sets, so that the comparison
  // finds any other byte that is not zero. A further field set by NewRecord needs its line here.
  FilterRecord expected{};
  expected.recordSize = record->recordSize;
  expected.services = record->services;
  expected.putRowsProc = record->putRowsProc;
  expected.progressProc = record->progressProc;
  expected.userData = record->userData;
  expected.progressData = record->progressData;
  expected.hostContext = record->hostContext;
  EXPECT_EQ(memcmp(record.get(), &expected, sizeof expected), 0);
}

TEST(ServicesTable, HasEveryEntryAndZeroesElsewhere) {
  Host host;
  const HostServices* table = host.Services();
  // Byte offsets of the filled entries. The table is read in steps of four bytes, and each word
  // must be non-zero exactly when its offset is listed: 8 is, 4 is not. An entry added to the
  // table has to be added here.
  const size_t offsets[] = {0, 8, 12, 20, 92, 176, 180, 184, 188, 208, 216, 664, 716};
  const uint8_t* bytes = (const uint8_t*)table;
  for (size_t offset = 0; offset < sizeof(HostServices); offset += 4) {
    uint32_t value;
    // Copied out rather than read through a cast pointer, which the aliasing rules forbid.
    memcpy(&value, bytes + offset, 4);
    bool isEntry = std::find(std::begin(offsets), std::end(offsets), offset) != std::end(offsets);
    EXPECT_EQ(value != 0, isEntry) << "offset " << offset;
  }
}

}  // namespace
