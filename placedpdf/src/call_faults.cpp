#include "call_faults.h"

#include <string>
#include <vector>

#include "placedpdf/testing.h"

namespace {

struct ArmedFault {
  std::string function;
  int32_t remaining;
  CallFault fault;
};

std::vector<ArmedFault> armed;

void Arm(const char* function, int32_t k, CallFault fault) {
  if (!function) return;
  armed.push_back({function, k < 1 ? 1 : k, fault});
}

}  // namespace

CallFault TakeCallFault(const char* function) {
  if (armed.empty()) return {CallFault::None, 0};
  CallFault fired{CallFault::None, 0};
  for (ArmedFault& entry : armed) {
    if (entry.function != function || --entry.remaining > 0) continue;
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
