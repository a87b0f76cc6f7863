// SPDX-License-Identifier: GPL-2.0-or-later
// A host filter for tests: answers with a fixed result and remembers the
// records it was handed.
#pragma once

#include <vector>

#include "host/host_filter.h"

class FakeHostFilter : public HostFilter {
 public:
  explicit FakeHostFilter(int result) : result_(result) {}
  int Info(FilterRecord& record) override { return Answer("Info", record); }
  int Import(FilterRecord& record) override { return Answer("Import", record); }
  int Release(FilterRecord& record) override { return Answer("Release", record); }

  struct Seen {
    const char* operation;
    FilterRecord* record;
  };
  std::vector<Seen> seen;

 private:
  int Answer(const char* operation, FilterRecord& record) {
    seen.push_back({operation, &record});
    return result_;
  }
  int result_;
};
