// SPDX-License-Identifier: GPL-2.0-or-later
// The extra-data block an EPS import attaches to FilterRecord::extraData and
// the host keeps with the placed image. Little-endian 32-bit words:
//
//   0   size of the whole block in bytes
//   4   version, kExtraDataVersion
//   8   flags: which of the two parts follow
//   12  the embedded block's bytes (ExtraBlock or ExtraBlockV7), then
//       the clipping path record (ExtraClipPath)
//
// The embedded block's size is not stored: it is what the path record leaves
// of the block. The path record of n points:
//
//   0         kPathRecordTag
//   4         n
//   8         n points, x and y as two words each, in pixels
//   8 + 8n    n node types, one byte each
//   8 + 9n    two zero words
//
// Plain C as well as C++, like the record header: the writers below are what
// the filter and every program that makes such a block for a host use.
#pragma once

#include <stdint.h>
#include <string.h>

enum ExtraDataFlag {
  ExtraBlock = 0x10000,
  ExtraClipPath = 0x20000,
  ExtraBlockV7 = 0x40000,
};

enum {
  kExtraHeaderSize = 12,
  kExtraDataVersion = 1,
  kPathRecordTag = 4,
};

// Node types of the path record: a kind in the high four bits, flags in the
// low four. A point that ends an operator carries the end bit; the last point
// of a closed subpath carries the close bit in its place, and the subpath's
// move-to carries both.
enum PathNodeType {
  NodeMoveTo = 0x04,
  NodeLineUpper = 0x44,
  NodeLineLower = 0x54,
  NodeControl = 0xD0,
  NodeCurveUpper = 0x84,
  NodeCurveLower = 0x94,
  NodeEndBit = 0x04,
  NodeCloseBit = 0x08,
  NodeKindMask = 0xF0,
};

// Bytes of the path record for n points.
static inline uint64_t PathRecordSize(uint64_t points) { return 9 * points + 16; }

static inline void ExtraDataPut32(uint8_t* out, uint32_t value) {
  out[0] = (uint8_t)value;
  out[1] = (uint8_t)(value >> 8);
  out[2] = (uint8_t)(value >> 16);
  out[3] = (uint8_t)(value >> 24);
}

static inline uint32_t ExtraDataGet32(const uint8_t* in) {
  return in[0] | in[1] << 8 | in[2] << 16 | (uint32_t)in[3] << 24;
}

// Writes the header of a block of total bytes with these flags into the
// first kExtraHeaderSize bytes of out.
static inline void WriteExtraDataHeader(uint8_t* out, uint32_t total, uint32_t flags) {
  ExtraDataPut32(out, total);
  ExtraDataPut32(out + 4, kExtraDataVersion);
  ExtraDataPut32(out + 8, flags);
}

// Writes the path record of count points into the PathRecordSize(count)
// bytes of out: points holds x and y of each point, types its node type.
static inline void WritePathRecord(uint8_t* out, uint32_t count, const int32_t* points,
                                   const uint8_t* types) {
  ExtraDataPut32(out, kPathRecordTag);
  ExtraDataPut32(out + 4, count);
  for (uint32_t i = 0; i < 2 * count; ++i) ExtraDataPut32(out + 8 + 4 * i, (uint32_t)points[i]);
  if (count) memcpy(out + 8 + 8 * count, types, count);
  memset(out + 8 + 9 * count, 0, 8);
}

// Bytes of a block holding blockSize bytes of embedded block and pathSize
// bytes of path record.
static inline uint64_t ExtraDataSize(uint32_t blockSize, uint32_t pathSize) {
  return (uint64_t)kExtraHeaderSize + blockSize + pathSize;
}

// Writes the whole block into the ExtraDataSize(blockSize, pathSize) bytes
// of out: the header with these flags, then each part that is not null. The
// total must fit in 32 bits.
static inline void WriteExtraData(uint8_t* out, uint32_t flags, const uint8_t* block,
                                  uint32_t blockSize, const uint8_t* path, uint32_t pathSize) {
  WriteExtraDataHeader(out, (uint32_t)ExtraDataSize(blockSize, pathSize), flags);
  if (block) memcpy(out + kExtraHeaderSize, block, blockSize);
  if (path) memcpy(out + kExtraHeaderSize + blockSize, path, pathSize);
}
