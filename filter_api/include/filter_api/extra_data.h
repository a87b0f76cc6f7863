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
#pragma once

#include <stdint.h>

enum ExtraDataFlag : uint32_t {
  ExtraBlock = 0x10000,
  ExtraClipPath = 0x20000,
  ExtraBlockV7 = 0x40000,
};

constexpr uint32_t kExtraHeaderSize = 12;
constexpr uint32_t kExtraDataVersion = 1;
constexpr uint32_t kPathRecordTag = 4;

// Node types of the path record: a kind in the high four bits, flags in the
// low four. A point that ends an operator carries the end bit; the last point
// of a closed subpath carries the close bit in its place, and the subpath's
// move-to carries both.
enum PathNodeType : uint8_t {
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
constexpr uint64_t PathRecordSize(uint64_t points) { return 9 * points + 16; }
