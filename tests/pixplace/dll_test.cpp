// SPDX-License-Identifier: GPL-2.0-or-later
// The built pixplace.dll loaded by full path, as a Windows host loads a
// plug-in: the one export under its plain name, and the rows and extra data
// of files of every layout and depth through it.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "eps_fixtures.h"
#include "filter_api/filter_record.h"
#include "platform_win32.h"
// After windows.h, which it needs.
#include <winver.h>
#include "program_run.h"

namespace {

// What CollectRows gathers in one import: the calls without rows are counted, and the rows are
// kept in order of arrival, whatever numbers they were given.
struct Delivery {
  int beginCalls = 0;
  std::vector<Bytes> rows;
};

int WINAPI CollectRows(void* data, int32_t, int32_t, int32_t rowCount, int32_t, int32_t bytesPerRow,
                       int32_t, uint32_t userData) {
  // The record's user data has only 32 bits, so the address of the Delivery survives the trip only
  // where pointers are 32 bits wide.
  auto* delivery = reinterpret_cast<Delivery*>(uintptr_t(userData));
  if (rowCount == 0) {
    ++delivery->beginCalls;
    return 1;
  }
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  // The rows are copied, so the test can compare them after the import has returned, whatever
  // became of the caller's buffer.
  for (int32_t n = 0; n < rowCount; ++n)
    delivery->rows.emplace_back(bytes + size_t(n) * bytesPerRow,
                                bytes + size_t(n + 1) * bytesPerRow);
  return 1;
}

class PixplaceDll : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = BesideThisProgram("pixplace.dll");
    module = LoadLibraryA(path.c_str());
    ASSERT_NE(module, nullptr) << path << ": error " << GetLastError();
    FARPROC address = GetProcAddress(module, "FilterEntry");
    // The detour through void* avoids the compiler warning about a cast between unlike function
    // types.
    entry = reinterpret_cast<FilterEntryProc>(reinterpret_cast<void*>(address));
    ASSERT_NE(entry, nullptr);
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, when module may still be null.
    if (module) FreeLibrary(module);
  }

  HMODULE module = nullptr;
  FilterEntryProc entry = nullptr;
};

TEST_F(PixplaceDll, ExportsTheEntryUnderItsPlainNameOnly) {
  // "@8" is the stdcall decoration for eight bytes of arguments. SetUp has already found the plain
  // name, so only the other spellings and names need to be ruled out.
  for (const char* name : {"FilterEntry@8", "_FilterEntry@8", "ImportImage", "g_version7"})
    EXPECT_EQ(GetProcAddress(module, name), nullptr) << name;
}

BOOL CALLBACK CountType(HMODULE, LPSTR, LONG_PTR count) {
  // The LONG_PTR carries the address of the caller's counter. Returning TRUE keeps the enumeration
  // going, so a FALSE from EnumResourceTypesA can't come from this callback.
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// A host lists this filter by its file alone: the DLL carries no resources,
// no version among them.
TEST_F(PixplaceDll, CarriesNoResources) {
  int types = 0;
  EXPECT_FALSE(EnumResourceTypesA(module, CountType, reinterpret_cast<LONG_PTR>(&types)));
  EXPECT_EQ(types, 0);
  DWORD unused = 0;
  EXPECT_EQ(GetFileVersionInfoSizeA(BesideThisProgram("pixplace.dll").c_str(), &unused), 0u);
}

TEST_F(PixplaceDll, DeliversTheRowsAndExtraDataOfEveryLayoutAndDepth) {
  for (const EpsFixture& fixture : EpsCatalogue()) {
    // The record holds bare pointers to the file bytes and to delivery, so both must live until
    // the last entry call of the round.
    ExactBytes file(fixture.Write());
    FilterRecord record{};
    Delivery delivery;
    record.recordSize = kFilterRecordSize;
    record.fileData = file.data();
    record.fileSize = file.size();
    record.putRowsProc = CollectRows;
    record.userData = uint32_t(reinterpret_cast<uintptr_t>(&delivery));
    // The info command runs first and fills in the size. The import then works on the same record.
    ASSERT_EQ(entry(CmdGetInfo, &record), 1) << fixture.name;
    EXPECT_EQ(record.width, fixture.image.width) << fixture.name;
    EXPECT_EQ(record.height, fixture.image.height) << fixture.name;
    ASSERT_EQ(entry(CmdImport, &record), 1) << fixture.name;
    EXPECT_EQ(delivery.beginCalls, 1) << fixture.name;
    ASSERT_EQ(delivery.rows.size(), size_t(fixture.image.height)) << fixture.name;
    // Row y is the y-th row delivered, so this checks the order as well as the contents.
    for (int32_t y = 0; y < fixture.image.height; ++y)
      EXPECT_EQ(delivery.rows[y], DeliveredRow(fixture.image, y, 0, fixture.image.width))
          << fixture.name << " row " << y;
    // Either a block or a clip path is enough to make the import attach extra data, and without
    // both the pointer must stay null.
    bool wantsExtraData = fixture.options.embeddedBlock || !fixture.options.clipPath.empty();
    EXPECT_EQ(record.extraData != nullptr, wantsExtraData) << fixture.name;
    EXPECT_EQ(entry(CmdRelease, &record), 1) << fixture.name;
    EXPECT_EQ(record.extraData, nullptr) << fixture.name;
    EXPECT_EQ(record.palette, nullptr) << fixture.name;
  }
}

}  // namespace
