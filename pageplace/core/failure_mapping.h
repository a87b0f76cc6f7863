// SPDX-License-Identifier: GPL-2.0-or-later
// Turns an error code of the PDF library into a host status code.
#pragma once

#include <stdint.h>

#include "filter_api/filter_record.h"

// Stores the status for errorCode (system in bits 16-23, code in bits 0-15)
// in record->status, unless a status is already set there.
void MapLibraryError(uint32_t errorCode, FilterRecord* record);
