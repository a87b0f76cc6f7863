// The extra-data block attached to the record: a header of three words, the
// embedded block's bytes, then the clipping path record.
#pragma once

#include <stdint.h>

struct FilterRecord;

enum ExtraDataFlag : uint32_t {
  ExtraBlock = 0x10000,
  ExtraClipPath = 0x20000,
  ExtraBlockV7 = 0x40000,
};

constexpr uint32_t kExtraHeaderSize = 12;
constexpr uint32_t kPathRecordTag = 4;

// Node types of the path record.
enum PathNodeType : uint8_t {
  NodeMoveTo = 0x04,
  NodeLineUpper = 0x44,
  NodeLineLower = 0x54,
  NodeControl = 0xD0,
  NodeCurveUpper = 0x84,
  NodeCurveLower = 0x94,
  NodeEndBit = 0x04,
  NodeCloseBit = 0x08,
};

// Bytes of the path record for n points.
constexpr uint64_t PathRecordSize(uint64_t points) { return 9 * points + 16; }

void PutLittleEndian32(uint8_t* out, uint32_t value);

// Sets the record's extra data to block (which may be null). A block already
// attached with the same bytes is kept and the new one freed, so a pointer
// the host holds stays valid; a different one is freed.
void SetExtraData(FilterRecord* record, uint8_t* block);

// Clears the record's extra data, then frees it.
void ReleaseExtraData(FilterRecord* record);
