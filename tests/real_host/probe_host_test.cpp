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
// the handles it held then, and no more memory than a few KB per cycle.
TEST_P(ProbeHostTest, LoadPlaceUnloadCyclesLeaveTheHostAsAfterTheFirst) {
  const FilterInput& filter = GetParam();
  constexpr int kCycles = 100;
  constexpr uint64_t kBytesPerCycle = 4096;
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

// Kept loaded, the filter's memory stops growing once its caches are full.
TEST_P(ProbeHostTest, KeptLoadedPlacementsStayWithinTheCaches) {
  const FilterInput& filter = GetParam();
  constexpr int kPlacements = 1000;
  constexpr uint64_t kCacheBytes = 1 << 20;
  ProbeHost host(filter.library);
  ASSERT_TRUE(host.Loaded()) << filter.name << " " << GetLastError();
  ProcessUsage first = {};
  for (int n = 1; n <= kPlacements; ++n) {
    Placement placement = host.Place(filter.input);
    ExpectPlaced(filter, placement);
    if (HasFailure()) return;
    if (n == 1) first = MeasureProcess();
  }
  ProcessUsage last = MeasureProcess();
  Report("kept loaded, placements", filter, kPlacements, first, last);
  EXPECT_EQ(last.handles, first.handles);
  EXPECT_LE(last.privateBytes, first.privateBytes + kCacheBytes);
}

INSTANTIATE_TEST_SUITE_P(Filters, ProbeHostTest, ::testing::ValuesIn(kFilters),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
