// SPDX-License-Identifier: GPL-2.0-or-later
// The extra-data block written, attached and released; its layout is the
// host's contract in filter_api/extra_data.h. The reader finds the parts in
// the file; this module only lays them out.
#pragma once

#include <stdint.h>

#include "filter_api/extra_data.h"

struct FilterRecord;

// A new block holding flags, then blockSize bytes of block and pathSize
// bytes of path, each part skipped when null. Null when the total cannot be
// allocated, which leaves the extra data out.
uint8_t* BuildExtraData(uint32_t flags, const uint8_t* block, uint32_t blockSize,
                        const uint8_t* path, uint32_t pathSize);

// A new path record of count points: x and y of each in points, the node
// type of each in types. Null when it cannot be allocated.
uint8_t* BuildPathRecord(int32_t count, const int32_t* points, const uint8_t* types);

// Sets the record's extra data to block (which may be null). A block already
// attached with the same bytes is kept and the new one freed, so a pointer
// the host holds stays valid; a different one is freed.
void SetExtraData(FilterRecord* record, uint8_t* block);

// Clears the record's extra data, then frees it.
void ReleaseExtraData(FilterRecord* record);
