// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/service_log.h"

// Keeps service calls in the order they were added and writes one out as name(a, b) -> result,
// with a mark when it was forced.
std::string ServiceCall::ToString() const {
  std::string text = name + "(";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) text += ", ";
    text += args[i];
  }
  text += ") -> " + result;
  if (forced) text += " (forced)";
  return text;
}

// Serve keeps this index, not a reference, because calls logged meanwhile can move the entries.
size_t ServiceLog::Add(ServiceCall call) {
  calls_.push_back(std::move(call));
  return calls_.size() - 1;
}

std::vector<std::string> ServiceLog::Names() const {
  std::vector<std::string> names;
  for (const ServiceCall& call : calls_) names.push_back(call.name);
  return names;
}

std::vector<ServiceCall> ServiceLog::CallsOf(const std::string& name) const {
  std::vector<ServiceCall> found;
  for (const ServiceCall& call : calls_) {
    if (call.name == name) found.push_back(call);
  }
  return found;
}
