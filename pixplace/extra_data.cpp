// SPDX-License-Identifier: GPL-2.0-or-later
#include "extra_data.h"

#include <string.h>

#include "filter_api/filter_record.h"
#include "filter_memory/filter_memory.h"

// Builds the extra-data block and the path record, each in one allocation filled by a layout
// writer, and manages the block attached to a record. BuildExtraData's result stays the caller's
// until SetExtraData takes it, either attaching it or freeing it as a duplicate.
uint8_t* BuildExtraData(uint32_t flags, const uint8_t* block, uint32_t blockSize,
                        const uint8_t* path, uint32_t pathSize) {
  uint64_t total = ExtraDataSize(blockSize, pathSize);
  if (total > UINT32_MAX) return nullptr;
  uint8_t* extra = static_cast<uint8_t*>(FilterMalloc(total, "extra data"));
  if (!extra) return nullptr;
  WriteExtraData(extra, flags, block, blockSize, path, pathSize);
  return extra;
}

uint8_t* BuildPathRecord(int32_t count, const int32_t* points, const uint8_t* types) {
  uint8_t* path = static_cast<uint8_t*>(FilterMalloc(PathRecordSize(count), "path record"));
  if (!path) return nullptr;
  WritePathRecord(path, static_cast<uint32_t>(count), points, types);
  return path;
}

static bool SameExtraData(const uint8_t* a, const uint8_t* b) {
  // Each block begins with its own size; comparing sizes first keeps memcmp inside both blocks.
  uint32_t size = ExtraDataGet32(a);
  return size == ExtraDataGet32(b) && memcmp(a, b, size) == 0;
}

void SetExtraData(FilterRecord* record, uint8_t* block) {
  uint8_t* attached = static_cast<uint8_t*>(record->extraData);
  if (attached && block && SameExtraData(attached, block)) {
    FilterFree(block);
    return;
  }
  ReleaseExtraData(record);
  record->extraData = block;
}

void ReleaseExtraData(FilterRecord* record) {
  void* attached = record->extraData;
  // The pointer is cleared before the free, so the record never refers to freed memory.
  record->extraData = nullptr;
  FilterFree(attached);
}
