// SPDX-License-Identifier: GPL-2.0-or-later
#include "call_faults.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "placedpdf/testing.h"

namespace {

// Counts library calls by name and decides which of them fail. Arming adds an entry with a
// countdown; TakeCallFault lowers it on each call of that name, and the entry fires and is dropped
// when it reaches 0. Clearing the failures leaves the call counts as they are.
struct ArmedFault {
  std::string function;
  int32_t remaining;
  CallFault fault;
};

std::vector<ArmedFault> armed;
std::map<std::string, int32_t, std::less<>> callCounts;

void Arm(const char* function, int32_t k, CallFault fault) {
  if (!function) return;
  armed.push_back({function, k < 1 ? 1 : k, fault});
}

}  // namespace

CallFault TakeCallFault(const char* function) {
  auto counted = callCounts.find(std::string_view(function));
  if (counted == callCounts.end()) counted = callCounts.emplace(function, 0).first;
  ++counted->second;
  if (armed.empty()) return {CallFault::None, 0};
  CallFault fired{CallFault::None, 0};
  for (ArmedFault& entry : armed) {
    // The name is compared first, so calls of other functions do not lower the countdown.
    if (entry.function != function || --entry.remaining > 0) continue;
    // When several entries run out on the same call, the one armed first fires and the others are
    // dropped with it.
    if (fired.kind == CallFault::None) fired = entry.fault;
  }
  std::erase_if(armed, [](const ArmedFault& entry) { return entry.remaining <= 0; });
  return fired;
}

void PlacedTestFailCall(const char* function, int32_t k, int32_t error) {
  Arm(function, k, {CallFault::Raise, error});
}

void PlacedTestFailCallNull(const char* function, int32_t k) {
  Arm(function, k, {CallFault::Null, 0});
}

void PlacedTestClearFailures(void) { armed.clear(); }

int32_t PlacedTestCallCount(const char* function) {
  if (!function) return 0;
  auto found = callCounts.find(std::string_view(function));
  return found == callCounts.end() ? 0 : found->second;
}
