// SPDX-License-Identifier: GPL-2.0-or-later
// One of the host's own filters, which filters reach through the
// ImportWithFilter, InfoWithFilter and ReleaseWithFilter services on a
// record whose filterId names it. A built-in filter derives from this and is
// registered with Host::RegisterFilter under its id.
#pragma once

#include "filter_api/filter_record.h"
#include "host/host_api.h"

class HOST_API HostFilter {
 public:
  virtual ~HostFilter() = default;
  // Each returns nonzero for success, as the services do.
  virtual int Info(FilterRecord& record) = 0;
  virtual int Import(FilterRecord& record) = 0;
  virtual int Release(FilterRecord& record) = 0;
};
