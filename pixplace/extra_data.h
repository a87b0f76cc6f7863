// Building, attaching and releasing the extra-data block; its layout is the
// host's contract in filter_api/extra_data.h.
#pragma once

#include <stdint.h>

#include "filter_api/extra_data.h"

struct FilterRecord;

void PutLittleEndian32(uint8_t* out, uint32_t value);

// Sets the record's extra data to block (which may be null). A block already
// attached with the same bytes is kept and the new one freed, so a pointer
// the host holds stays valid; a different one is freed.
void SetExtraData(FilterRecord* record, uint8_t* block);

// Clears the record's extra data, then frees it.
void ReleaseExtraData(FilterRecord* record);
