// SPDX-License-Identifier: GPL-2.0-or-later
// Which host services a test wants to fail: every call of a service, or only
// its k-th call (counted from 1).
#pragma once

#include <map>
#include <string>

#include "host/host_api.h"

class HOST_API FailurePlan {
 public:
  // Names are those of the HostServices entries, plus "putRowsProc" and
  // "progressProc" for the two callbacks. An unknown name throws
  // std::invalid_argument, so that a typo cannot make a test pass.
  void Fail(const std::string& name, int nthCall = 0);
  void Clear();
  // Counts one call of the service and tells whether it is to fail.
  bool NextCallFails(const std::string& name);

  static bool IsKnownName(const std::string& name);

 private:
  std::map<std::string, int> failing_;  // name -> call to fail, 0 for all
  std::map<std::string, int> calls_;
};
