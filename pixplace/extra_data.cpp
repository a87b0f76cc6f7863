/*
 * Serialises the extra-data block and the path record low byte first, and manages which block the
 * record owns. A block states its total size in its first four bytes, and SetExtraData relies on
 * that to compare a new block with the attached one and decide which of them to free.
 */
#include "extra_data.h"

#include <string.h>

#include "filter_api/filter_record.h"
#include "filter_memory/filter_memory.h"

static void PutLittleEndian32(uint8_t* out, uint32_t value) {
  out[0] = static_cast<uint8_t>(value);
  out[1] = static_cast<uint8_t>(value >> 8);
  out[2] = static_cast<uint8_t>(value >> 16);
  out[3] = static_cast<uint8_t>(value >> 24);
}

static uint32_t ReadLittleEndian32(const uint8_t* in) {
  return in[0] | in[1] << 8 | in[2] << 16 | static_cast<uint32_t>(in[3]) << 24;
}

uint8_t* BuildExtraData(uint32_t flags, const uint8_t* block, uint32_t blockSize,
                        const uint8_t* path, uint32_t pathSize) {
  // Summed in 64 bits so that two large sizes cannot wrap to a small total and let the copies
  // overrun the block.
  uint64_t total = uint64_t{kExtraHeaderSize} + blockSize + pathSize;
  if (total > UINT32_MAX) return nullptr;
  uint8_t* extra = static_cast<uint8_t*>(FilterMalloc(total, "extra data"));
  if (!extra) return nullptr;
  PutLittleEndian32(extra, static_cast<uint32_t>(total));
  PutLittleEndian32(extra + 4, kExtraDataVersion);
  PutLittleEndian32(extra + 8, flags);
  // The path's offset counts blockSize even when block is null, so a null block needs a size of 0.
  if (block) memcpy(extra + kExtraHeaderSize, block, blockSize);
  if (path) memcpy(extra + kExtraHeaderSize + blockSize, path, pathSize);
  return extra;
}

uint8_t* BuildPathRecord(int32_t count, const int32_t* points, const uint8_t* types) {
  uint8_t* path = static_cast<uint8_t*>(FilterCalloc(PathRecordSize(count), 1, "path record"));
  if (!path) return nullptr;
  PutLittleEndian32(path, kPathRecordTag);
  PutLittleEndian32(path + 4, static_cast<uint32_t>(count));
  for (int32_t i = 0; i < 2 * count; ++i)
    PutLittleEndian32(path + 8 + 4 * i, static_cast<uint32_t>(points[i]));
  // Types follow the coordinates: with 3 points the six values fill bytes 8 to 31 and the types
  // start at 32.
  memcpy(path + 8 + 8 * count, types, count);
  return path;
}

static bool SameExtraData(const uint8_t* a, const uint8_t* b) {
  // Equal sizes come first, so that memcmp stays inside both blocks.
  uint32_t size = ReadLittleEndian32(a);
  return size == ReadLittleEndian32(b) && memcmp(a, b, size) == 0;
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
  record->extraData = nullptr;
  FilterFree(attached);
}
