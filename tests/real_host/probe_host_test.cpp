// SPDX-License-Identifier: GPL-2.0-or-later
// The built DLLs in a host that behaves like a 32-bit program of Microsoft's
// compilers: loaded, placed and freed again and again, kept loaded for many
// placements, and beside another MinGW module that shares libgcc's DLL.
#include <gtest/gtest.h>
#include <stdio.h>

#include <ostream>

#include "probe_host.h"

namespace {

struct FilterInput {
  const char* name;
  const char* library;
  const char* input;
  bool writesOutput;
};

const FilterInput kFilters[] = {
    {"pixplace", PIXPLACE_LIBRARY, PROBE_EPS, false},
    {"pageplace", PAGEPLACE_LIBRARY, PROBE_PDF, true},
};

void PrintTo(const FilterInput& filter, std::ostream* out) { *out << filter.name; }

void ExpectPlaced(const FilterInput& filter, const Placement& placement) {
  EXPECT_EQ(placement.infoAnswer, 1) << filter.name;
  EXPECT_EQ(placement.importAnswer, 1) << filter.name;
  EXPECT_EQ(placement.status, 0) << filter.name;
  EXPECT_GT(placement.rows, 0) << filter.name;
  if (filter.writesOutput) {
    EXPECT_GT(placement.outputBytes, 0u) << filter.name;
    // The host's German locale writes a decimal comma; the comments keep
    // their points.
    EXPECT_EQ(placement.boundingBox, "%%BoundingBox: 0 0 612 792") << filter.name;
  }
}

void Report(const char* what, const FilterInput& filter, int count, const ProcessUsage& first,
            const ProcessUsage& last) {
  printf("%s %s, %d: handles %u -> %u, private %llu KB -> %llu KB\n", filter.name, what, count,
         first.handles, last.handles, (unsigned long long)(first.privateBytes / 1024),
         (unsigned long long)(last.privateBytes / 1024));
}

class ProbeHostTest : public ::testing::TestWithParam<FilterInput> {
 protected:
  static void SetUpTestSuite() { EnterHostEnvironment(); }
};

// After the first cycle, a host that loads, places and frees the filter holds
// the handles it held then, and no more memory than a few KB per cycle: for
// pageplace, what the next cycles add is cairo's 32 held-over scaled fonts
// filling up, about 600 KB for the probe's page.
TEST_P(ProbeHostTest, LoadPlaceUnloadCyclesLeaveTheHostAsAfterTheFirst) {
  const FilterInput& filter = GetParam();
  constexpr int kCycles = 100;
  constexpr uint64_t kBytesPerCycle = 8192;
  ProcessUsage first = {};
  for (int cycle = 1; cycle <= kCycles; ++cycle) {
    {
      ProbeHost host(filter.library);
      ASSERT_TRUE(host.Loaded()) << filter.name << " " << GetLastError();
      Placement placement = host.Place(filter.input);
      ExpectPlaced(filter, placement);
      if (HasFailure()) return;
    }
    if (cycle == 1) first = MeasureProcess();
  }
  ProcessUsage last = MeasureProcess();
  Report("load/place/unload cycles", filter, kCycles, first, last);
  EXPECT_EQ(last.handles, first.handles);
  EXPECT_LE(last.privateBytes, first.privateBytes + (kCycles - 1) * kBytesPerCycle);
}

// Kept loaded, the filter's memory stops growing once its caches are full
// (for pageplace, cairo's scaled fonts and glyphs of the document's font):
// from then on, a few hundred bytes per placement at most, where a leak of
// one block per mutex the engine made cost 2.9 KB.
TEST_P(ProbeHostTest, KeptLoadedPlacementsStayWithinTheCaches) {
  const FilterInput& filter = GetParam();
  constexpr int kPlacements = 1000;
  constexpr int kCachesFull = 300;
  constexpr uint64_t kCacheBytes = 1 << 20;
  constexpr uint64_t kSteadyBytes = 256 << 10;
  ProbeHost host(filter.library);
  ASSERT_TRUE(host.Loaded()) << filter.name << " " << GetLastError();
  ProcessUsage first = {}, full = {};
  for (int n = 1; n <= kPlacements; ++n) {
    Placement placement = host.Place(filter.input);
    ExpectPlaced(filter, placement);
    if (HasFailure()) return;
    if (n == 1) first = MeasureProcess();
    if (n == kCachesFull) full = MeasureProcess();
  }
  ProcessUsage last = MeasureProcess();
  Report("kept loaded, placements", filter, kPlacements, first, last);
  EXPECT_EQ(last.handles, first.handles);
  EXPECT_LE(last.privateBytes, first.privateBytes + kCacheBytes);
  EXPECT_LE(last.privateBytes, full.privateBytes + kSteadyBytes);
}

INSTANTIATE_TEST_SUITE_P(Filters, ProbeHostTest, ::testing::ValuesIn(kFilters),
                         [](const auto& info) { return std::string(info.param.name); });

// A page with a photograph, whose print compresses the image again on
// threads of its own: the host's heap grows over the first cycles as it
// settles (by 2.5 to 2.9 MB for this page, as much after 300 cycles as
// after 30), and the cycles after that leave the handles as they were and
// the memory within what the heap's layout moves by (-128 to +320 KB over
// 60 cycles here, more on a busy machine), far below a leak of the thread
// library's kind, which cost 300 KB a cycle.
TEST(ProbeHostPhotoPage, CyclesAfterTheHeapSettledLeaveTheHostAsItWas) {
  EnterHostEnvironment();
  const FilterInput photo = {"pageplace", PAGEPLACE_LIBRARY, PROBE_PHOTO_PDF, true};
  constexpr int kSettling = 50, kCycles = 60;
  constexpr uint64_t kBytesPerCycle = 16384;
  ProcessUsage settled = {};
  for (int cycle = 1; cycle <= kSettling + kCycles; ++cycle) {
    {
      ProbeHost host(photo.library);
      ASSERT_TRUE(host.Loaded()) << GetLastError();
      ExpectPlaced(photo, host.Place(photo.input));
      if (HasFailure()) return;
    }
    if (cycle == kSettling) settled = MeasureProcess();
  }
  ProcessUsage last = MeasureProcess();
  Report("load/place/unload cycles of a photo page after the first 50", photo, kCycles, settled,
         last);
  EXPECT_EQ(last.handles, settled.handles);
  EXPECT_LE(last.privateBytes, settled.privateBytes + kCycles * kBytesPerCycle);
}

}  // namespace

namespace {

// Another MinGW module of the process has put libgcc's shared DLL into it
// before the filter was loaded: the filter's own unwinder still finds its
// frames, so an import whose allocation throws answers StatusNoMemory
// instead of ending the process, and both modules go on working.
TEST(ProbeHostBesideSharedLibgcc, ImportWhoseAllocationThrowsAnswersNoMemory) {
  EnterHostEnvironment();
  HMODULE other = LoadLibraryA(SHARED_RUNTIME_MODULE);
  ASSERT_TRUE(other) << GetLastError();
  auto throwAndCatch = reinterpret_cast<int (*)(int)>(
      reinterpret_cast<void*>(GetProcAddress(other, "ThrowAndCatch")));
  ASSERT_TRUE(throwAndCatch);
  ASSERT_TRUE(GetModuleHandleA("libgcc_s_dw2-1.dll"));
  EXPECT_EQ(throwAndCatch(1), 2);

  HMODULE filter = LoadLibraryA(THROWING_FILTER);
  ASSERT_TRUE(filter) << GetLastError();
  auto entry = reinterpret_cast<FilterEntryProc>(
      reinterpret_cast<void*>(GetProcAddress(filter, "FilterEntry")));
  ASSERT_TRUE(entry);
  const struct {
    int32_t bytes;
    int answer;
    int32_t status;
  } kImports[] = {{0x7FFFFFF0, 0, StatusNoMemory}, {4096, 1, 0}};
  for (const auto& import : kImports) {
    FilterRecord record = {};
    record.recordSize = kFilterRecordSize;
    record.width = import.bytes;
    EXPECT_EQ(entry(CmdImport, &record), import.answer) << import.bytes;
    EXPECT_EQ(record.status, import.status) << import.bytes;
  }
  EXPECT_EQ(throwAndCatch(2), 3);

  // pageplace beside it places as ever.
  ProbeHost host(PAGEPLACE_LIBRARY);
  ASSERT_TRUE(host.Loaded()) << GetLastError();
  ExpectPlaced(kFilters[1], host.Place(PROBE_PDF));
  FreeLibrary(filter);
}

}  // namespace
