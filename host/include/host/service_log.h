// SPDX-License-Identifier: GPL-2.0-or-later
// The ordered record of every HostServices call a filter made.
#pragma once

#include <string>
#include <vector>

#include "filter_api/host_services.h"
#include "host/host_api.h"

struct HOST_API ServiceCall {
  std::string name;               // the entry's name, e.g. "CreateTempFile"
  std::vector<std::string> args;  // arguments as text: numbers in decimal, pointers in hex
  std::string result;             // the value returned, as text
  TempFileId fileId = 0;          // the temporary file the call concerned, 0 for none
  bool forced = false;            // failed because a test asked for it

  // "Name(arg, arg) -> result", for messages.
  std::string ToString() const;
};

class HOST_API ServiceLog {
 public:
  // Returns the call's index, so that its result can be filled in once the
  // service returns (calls made meanwhile come after it).
  size_t Add(ServiceCall call);
  ServiceCall& At(size_t index) { return calls_.at(index); }
  const std::vector<ServiceCall>& Calls() const { return calls_; }
  std::vector<std::string> Names() const;
  // The calls of one service, in order.
  std::vector<ServiceCall> CallsOf(const std::string& name) const;

 private:
  std::vector<ServiceCall> calls_;
};
