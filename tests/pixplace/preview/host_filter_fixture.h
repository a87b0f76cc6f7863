// SPDX-License-Identifier: GPL-2.0-or-later
// Records for the host's own filters over files written for the test, run
// through the host's services as a filter runs them.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "host/host.h"
#include "preview_fixtures.h"

class HostFilterTest : public ::testing::Test {
 protected:
  // A zeroed record of the filter id whose filePath names a file of these bytes.
  FilterRecord* Record(int32_t filterId, const Bytes& file) {
    paths_.push_back(host.TempFiles().Folder() + "/picture" + std::to_string(paths_.size()));
    WriteBytes(paths_.back(), file);
    records_.push_back(std::make_unique<FilterRecord>());
    FilterRecord* record = records_.back().get();
    record->recordSize = kFilterRecordSize;
    record->filterId = filterId;
    record->filePath = paths_.back().data();
    return record;
  }
  int Info(FilterRecord* record) { return host.Services()->InfoWithFilter(record); }
  int Import(FilterRecord* record) { return host.Services()->ImportWithFilter(record); }
  int Release(FilterRecord* record) { return host.Services()->ReleaseWithFilter(record); }
  const RgbImage* Picture(const FilterRecord* record) const {
    return host.Pictures().Find(record->importResult);
  }

  Host host;

 private:
  std::deque<std::string> paths_;
  std::vector<std::unique_ptr<FilterRecord>> records_;
};
