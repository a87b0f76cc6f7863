// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/failure_plan.h"

#include <stdexcept>

namespace {

// Decides which calls of the named services are to fail. Fail sets a rule for a name, and
// NextCallFails counts the calls of that name and compares the count with the rule.
const char* const kFailableNames[] = {
    "ImportWithFilter", "InfoWithFilter", "ReleaseWithFilter", "GetHelpPath",
    "AttachOutputFile", "CreateTempFile", "CloseTempFile",     "GetTempFilePath",
    "ReleaseTempFile",  "ShowHelp",       "ShowContextHelp",   "RenameTempFile",
    "WriteTempFile",    "putRowsProc",
};

}  // namespace

bool FailurePlan::IsKnownName(const std::string& name) {
  for (const char* known : kFailableNames) {
    if (name == known) return true;
  }
  return false;
}

// An nthCall of 0 fails every call. A second rule for the same name replaces the first.
void FailurePlan::Fail(const std::string& name, int nthCall) {
  if (!IsKnownName(name)) throw std::invalid_argument("no host service named " + name);
  if (nthCall < 0) throw std::invalid_argument("calls are counted from 1");
  failing_[name] = nthCall;
}

void FailurePlan::Clear() { failing_.clear(); }

// Calls are counted without a rule too, and Clear keeps the counts: after two calls, a rule for
// call 3 hits the next one.
bool FailurePlan::NextCallFails(const std::string& name) {
  int call = ++calls_[name];
  auto rule = failing_.find(name);
  if (rule == failing_.end()) return false;
  return rule->second == 0 || rule->second == call;
}
