// SPDX-License-Identifier: GPL-2.0-or-later
// The command table behind FilterEntry.
#pragma once

#include <stdint.h>

#include "filter_api/filter_record.h"

// Starts the library once, selects the page selection the command works on
// and hands the command to its driver: FilterEntry's result.
int DispatchCommand(uint32_t command, FilterRecord* record);
