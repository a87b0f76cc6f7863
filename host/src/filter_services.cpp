// SPDX-License-Identifier: GPL-2.0-or-later
// The host's own filters, chosen by the record's filterId.
#include "serve.h"
#include "services.h"

namespace {

// Passes a filter's import, info and release requests on to the host filter named by the record's
// filterId. Each service describes the record with RecordArgs, picks the filter with FilterFor and
// returns that filter's answer, or 0 when there is none.
std::vector<std::string> RecordArgs(const FilterRecord* record) {
  // A null record has no fields to read, so only the pointer is logged.
  if (!record) return {Hex(record)};
  return {Hex(record), Dec(record->filterId), Text(record->filePath)};
}

HostFilter* FilterFor(Host& host, FilterRecord* record) {
  // A record of another size may be laid out differently, so it gets no filter and the service
  // answers 0.
  if (!record || record->recordSize != kFilterRecordSize) return nullptr;
  return host.FindFilter(record->filterId);
}

int WINAPI ImportWithFilter(FilterRecord* record) {
  return Serve<int>("ImportWithFilter", RecordArgs(record), [&](Host& host, TempFileId&) {
    HostFilter* filter = FilterFor(host, record);
    return filter ? filter->Import(*record) : 0;
  });
}

int WINAPI InfoWithFilter(FilterRecord* record) {
  return Serve<int>("InfoWithFilter", RecordArgs(record), [&](Host& host, TempFileId&) {
    HostFilter* filter = FilterFor(host, record);
    return filter ? filter->Info(*record) : 0;
  });
}

int WINAPI ReleaseWithFilter(FilterRecord* record) {
  return Serve<int>("ReleaseWithFilter", RecordArgs(record), [&](Host& host, TempFileId&) {
    HostFilter* filter = FilterFor(host, record);
    return filter ? filter->Release(*record) : 0;
  });
}

}  // namespace

void FillFilterServices(HostServices* services) {
  services->ImportWithFilter = ImportWithFilter;
  services->InfoWithFilter = InfoWithFilter;
  services->ReleaseWithFilter = ReleaseWithFilter;
}
