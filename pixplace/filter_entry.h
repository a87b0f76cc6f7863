// The one export of the filter.
#pragma once

#include "filter_api/filter_record.h"

extern "C" __attribute__((visibility("default"))) int WINAPI FilterEntry(uint32_t command,
                                                                         FilterRecord* record);
