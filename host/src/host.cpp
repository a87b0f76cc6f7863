// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/host.h"

#include <stdexcept>

#include "host/preview_filters.h"
#include "services.h"

namespace {

// Runs filters on behalf of the program: a record from NewRecord goes to either Call, which names
// it to callbacks_ just for the time the filter runs. Built-in filters sit in a map by id and
// share pictures_. This pointer makes at most one Host current per thread, from the end of its
// constructor to its destructor.
thread_local Host* g_currentHost = nullptr;

}  // namespace

Host::Host(HostOptions options)
    : options_(std::move(options)), tempFiles_(options_.tempFileExtension) {
  // Throwing here means ~Host never runs for this object, so the earlier Host stays current.
  if (g_currentHost) throw std::logic_error("another Host is current on this thread");
  FillFileServices(&services_);
  FillFilterServices(&services_);
  FillHelpServices(&services_);
  RegisterFilter(HostFilterWmf, NewWmfFilter(pictures_));
  RegisterFilter(HostFilterTiff, NewTiffFilter(pictures_));
  // Set last, so that an exception in a step above leaves no pointer to a half-built Host.
  g_currentHost = this;
}

Host::~Host() {
  if (g_currentHost == this) g_currentHost = nullptr;
}

Host* Host::Current() { return g_currentHost; }

std::unique_ptr<FilterRecord> Host::NewRecord() {
  auto record = std::make_unique<FilterRecord>();
  record->recordSize = kFilterRecordSize;
  // Points into this Host, which must therefore outlive the record.
  record->services = &services_;
  record->putRowsProc = PutRowsCallback;
  record->progressProc = ProgressCallback;
  record->userData = kHostUserData;
  record->progressData = kHostProgressData;
  record->hostContext = kHostContext;
  return record;
}

int Host::Call(const FilterLibrary& filter, uint32_t command, FilterRecord* record) {
  callbacks_.Expect(record);
  int result = filter.Call(command, record);
  callbacks_.Expect(nullptr);
  return result;
}

int Host::Call(FilterEntryProc entry, uint32_t command, FilterRecord* record) {
  callbacks_.Expect(record);
  int result = entry(command, record);
  callbacks_.Expect(nullptr);
  return result;
}

void Host::RegisterFilter(int32_t filterId, std::unique_ptr<HostFilter> filter) {
  // A second filter under the same id replaces and destroys the first.
  filters_[filterId] = std::move(filter);
}

HostFilter* Host::FindFilter(int32_t filterId) const {
  auto found = filters_.find(filterId);
  return found == filters_.end() ? nullptr : found->second.get();
}
