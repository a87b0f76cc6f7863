// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fake_host_filter.h"
#include "host/host.h"
#include "test_files.h"

namespace {

constexpr int32_t kFakeFilterId = 4242;

// A host with one open temporary file, a registered host filter and a
// record, where every service call would succeed.
struct ServiceScene {
  // The set-up itself calls CreateTempFile and GetTempFilePath, so both are in the service log
  // before a test makes its first call. It leaves the file open, because the write and close cases
  // need a live handle.
  ServiceScene() {
    record = host.NewRecord();
    record->filterId = kFakeFilterId;
    record->rowBitsPerPixel = 8;
    host.RegisterFilter(kFakeFilterId, std::make_unique<FakeHostFilter>(1));
    file = services.CreateTempFile(&id, 0);
    char buffer[MAX_PATH];
    services.GetTempFilePath(id, buffer, sizeof buffer);
    path = buffer;
    host.Callbacks().Expect(record.get());
  }
  // The host stands first because the initialiser of services reads it. Members are destroyed in
  // reverse order, so it also outlives the record it made.
  Host host;
  const HostServices& services = *host.Services();
  std::unique_ptr<FilterRecord> record;
  TempFileId id = 0;
  HMMIO file = nullptr;
  std::string path;
  char text[MAX_PATH] = {};
};

struct ServiceCase {
  const char* name;
  std::function<bool(ServiceScene&)> call;     // true when the call reports success
  std::function<bool(ServiceScene&)> didWork;  // true when its effect is visible; null: no effect
};

// Each name serves three purposes: Failures().Fail takes it, the service log is compared with it,
// and it becomes the test's name suffix. A new entry therefore needs the exact service name.
const ServiceCase kCases[] = {
    {"CreateTempFile",
     [](ServiceScene& s) {
       // A separate id leaves the scene's own untouched. The new file is the second in the folder,
       // so a count of 2 shows success, and a forced failure leaves 1.
       TempFileId id = 0;
       return s.services.CreateTempFile(&id, 3) != nullptr;
     },
     [](ServiceScene& s) { return CountFiles(s.host.TempFiles().Folder()) == 2; }},
    {"WriteTempFile",
     [](ServiceScene& s) { return s.services.WriteTempFile(s.file, "abc", 3) == 1; },
     [](ServiceScene& s) { return ReadFile(s.path) == "abc"; }},
    {"CloseTempFile", [](ServiceScene& s) { return s.services.CloseTempFile(s.file) == 1; },
     [](ServiceScene& s) { return s.host.TempFiles().Find(s.id)->handle == nullptr; }},
    {"GetTempFilePath",
     [](ServiceScene& s) { return s.services.GetTempFilePath(s.id, s.text, MAX_PATH) == 1; },
     [](ServiceScene& s) { return s.path == s.text; }},
    // Closed first: Windows renames no file that is open for writing.
    {"RenameTempFile",
     [](ServiceScene& s) {
       // Only RenameTempFile is forced to fail in this case, so the close still works and the
       // rename stays the last call in the log.
       s.services.CloseTempFile(s.file);
       std::string target = s.host.TempFiles().PathFor("moved.TIF");
       return s.services.RenameTempFile(target.c_str(), &s.id) == 1;
     },
     [](ServiceScene& s) { return !FileExists(s.path); }},
    {"ReleaseTempFile", [](ServiceScene& s) { return s.services.ReleaseTempFile(s.id) == 1; },
     [](ServiceScene& s) { return !FileExists(s.path); }},
    {"AttachOutputFile",
     [](ServiceScene& s) {
       // The length passed is that of the path without its terminating null.
       return s.services.AttachOutputFile(kHostContext, s.id, s.path.c_str(),
                                          (int32_t)s.path.size()) == 1;
     },
     [](ServiceScene& s) { return s.host.TempFiles().Outputs().size() == 1; }},
    {"GetHelpPath",
     [](ServiceScene& s) { return s.services.GetHelpPath(s.record.get(), s.text, MAX_PATH) == 1; },
     [](ServiceScene& s) { return s.text[0] != 0; }},
    {"ShowHelp",
     [](ServiceScene& s) { return s.services.ShowHelp(nullptr, "help", 0, 0, 14125) == 1; },
     nullptr},
    {"ShowContextHelp",
     [](ServiceScene& s) { return s.services.ShowContextHelp(nullptr, "help", 0, 0, 14125) == 1; },
     nullptr},
    {"InfoWithFilter",
     [](ServiceScene& s) { return s.services.InfoWithFilter(s.record.get()) == 1; },
     [](ServiceScene& s) {
       // The cast holds because the scene registered a FakeHostFilter under this id. Each scene
       // has its own, so seen is empty until the service reaches the filter.
       return !((FakeHostFilter*)s.host.FindFilter(kFakeFilterId))->seen.empty();
     }},
    {"ImportWithFilter",
     [](ServiceScene& s) { return s.services.ImportWithFilter(s.record.get()) == 1; },
     [](ServiceScene& s) {
       return !((FakeHostFilter*)s.host.FindFilter(kFakeFilterId))->seen.empty();
     }},
    {"ReleaseWithFilter",
     [](ServiceScene& s) { return s.services.ReleaseWithFilter(s.record.get()) == 1; },
     [](ServiceScene& s) {
       return !((FakeHostFilter*)s.host.FindFilter(kFakeFilterId))->seen.empty();
     }},
    {"putRowsProc",
     [](ServiceScene& s) {
       // This callback is reached through the record instead of the service table, which is why
       // the test looks for it among the row calls and not in the service log.
       return s.record->putRowsProc(s.record.get(), 0, 0, 0, 0, 0, 0, kHostUserData) == 1;
     },
     nullptr},
};

class ForcedFailure : public ::testing::TestWithParam<ServiceCase> {};

// Each case runs twice on fresh scenes. The unforced run shows that the call can succeed and that
// didWork can detect its effect; without it, the two EXPECT_FALSE checks below could pass for an
// unrelated reason.
TEST_P(ForcedFailure, IsSeenByTheCallerAndDoesNothing) {
  const ServiceCase& service = GetParam();
  {
    ServiceScene normal;
    EXPECT_TRUE(service.call(normal)) << "the call must succeed unforced";
    if (service.didWork) {
      EXPECT_TRUE(service.didWork(normal));
    }
  }
  ServiceScene forced;
  // Arming has to wait until the scene is built, or the constructor's own CreateTempFile or
  // GetTempFilePath call would be the one to fail.
  forced.host.Failures().Fail(service.name);
  EXPECT_FALSE(service.call(forced));
  if (service.didWork) {
    EXPECT_FALSE(service.didWork(forced));
  }
  if (std::string(service.name) == "putRowsProc") {
    // A refused row call is still recorded, with result 0. The size is asserted first because the
    // next line indexes the list.
    ASSERT_EQ(forced.host.Callbacks().RowCalls().size(), 1u);
    EXPECT_EQ(forced.host.Callbacks().RowCalls()[0].result, 0);
  } else {
    // The last entry is the one to check, since the scene's set-up, and in the rename case a
    // close, were logged before it.
    const ServiceCall& last = forced.host.Log().Calls().back();
    EXPECT_EQ(last.name, service.name);
    EXPECT_TRUE(last.forced);
  }
}

// GoogleTest accepts only letters, digits and underscores in these suffixes and requires them to
// be unique, which limits what a case may be called.
INSTANTIATE_TEST_SUITE_P(EveryService, ForcedFailure, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FailurePlan, FailsOnlyTheChosenCall) {
  ServiceScene s;
  // Calls are counted from 1, and the scene's constructor writes nothing, so 2 means the second
  // write below. The refused "two " leaves no gap in the file, which ends up as "one three".
  s.host.Failures().Fail("WriteTempFile", 2);
  EXPECT_EQ(s.services.WriteTempFile(s.file, "one ", 4), 1);
  EXPECT_EQ(s.services.WriteTempFile(s.file, "two ", 4), 0);
  EXPECT_EQ(s.services.WriteTempFile(s.file, "three", 5), 1);
  s.services.CloseTempFile(s.file);
  EXPECT_EQ(ReadFile(s.path), "one three");
  auto writes = s.host.Log().CallsOf("WriteTempFile");
  ASSERT_EQ(writes.size(), 3u);
  EXPECT_FALSE(writes[0].forced);
  EXPECT_TRUE(writes[1].forced);
  EXPECT_EQ(writes[1].result, "0");
  EXPECT_FALSE(writes[2].forced);
}

TEST(FailurePlan, ClearEndsForcedFailures) {
  ServiceScene s;
  s.host.Failures().Fail("ShowHelp");
  // This call shows that the failure was in force, so the success after Clear really comes from
  // clearing it.
  EXPECT_EQ(s.services.ShowHelp(nullptr, "", 0, 0, 0), 0);
  s.host.Failures().Clear();
  EXPECT_EQ(s.services.ShowHelp(nullptr, "", 0, 0, 0), 1);
}

TEST(FailurePlan, RefusesNamesItDoesNotKnow) {
  FailurePlan plan;
  // A misspelt name throws at once; otherwise the plan would match no call and a test could pass
  // without having forced anything.
  EXPECT_THROW(plan.Fail("CreateTmpFile"), std::invalid_argument);
  EXPECT_THROW(plan.Fail("WriteTempFile", -1), std::invalid_argument);
}

TEST(ServiceLog, KeepsCallsInOrderWithTheirArguments) {
  // A bare Host is used here because ServiceScene's set-up calls would appear in the log ahead of
  // the expected names.
  Host host;
  const HostServices& services = *host.Services();
  TempFileId id = 0;
  HMMIO file = services.CreateTempFile(&id, 7);
  services.WriteTempFile(file, "1234567", 7);
  char path[MAX_PATH];
  services.GetTempFilePath(id, path, sizeof path);
  services.CloseTempFile(file);
  std::string renamed = host.TempFiles().PathFor("tmp.WMF");
  services.RenameTempFile(renamed.c_str(), &id);
  services.AttachOutputFile(kHostContext, id, renamed.c_str(), (int32_t)renamed.size());
  services.ReleaseTempFile(id);

  const std::vector<std::string> expected = {"CreateTempFile", "WriteTempFile",  "GetTempFilePath",
                                             "CloseTempFile",  "RenameTempFile", "AttachOutputFile",
                                             "ReleaseTempFile"};
  EXPECT_EQ(host.Log().Names(), expected);
  const auto& calls = host.Log().Calls();
  // The id is compared as it stands after the rename, so the calls logged before the rename must
  // carry that same value. This includes the write and the close, which were given only a handle.
  for (const ServiceCall& call : calls) EXPECT_EQ(call.fileId, id) << call.ToString();
  EXPECT_EQ(calls[0].args[1], "7");
  char handle[16];
  // Arguments and results are logged as text, so the handle is formatted the way the log is
  // expected to write it: 0x and at least eight hex digits. The same text must be the create
  // call's result and the write call's first argument.
  snprintf(handle, sizeof handle, "0x%08lx", (unsigned long)(uintptr_t)file);
  EXPECT_EQ(calls[0].result, handle);
  EXPECT_EQ(calls[1].args[0], handle);
  EXPECT_EQ(calls[1].args[2], "7");
  // This is sizeof path, which is MAX_PATH, in decimal.
  EXPECT_EQ(calls[2].args[2], "260");
  EXPECT_EQ(calls[4].args[0], renamed);
  EXPECT_EQ(calls[5].args[2], renamed);
  EXPECT_EQ(calls[5].args[3], std::to_string(renamed.size()));
  EXPECT_EQ(calls[5].result, "1");
  EXPECT_EQ(calls[6].args[0], std::to_string(id));
}

}  // namespace
