// SPDX-License-Identifier: GPL-2.0-or-later
// How a pixplace step fails: the reason goes into the record's status and
// the step answers 0. A later failure of the same command replaces an
// earlier reason.
#pragma once

#include <stdint.h>

#include "filter_api/filter_record.h"

inline int Fail(FilterRecord* record, int32_t status) {
  record->status = status;
  return 0;
}
