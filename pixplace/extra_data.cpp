#include "extra_data.h"

#include <string.h>

#include "eps_filter.h"
#include "filter_api/filter_record.h"
#include "filter_memory/filter_memory.h"
#include "module_values.h"

void PutLittleEndian32(uint8_t* out, uint32_t value) {
  out[0] = static_cast<uint8_t>(value);
  out[1] = static_cast<uint8_t>(value >> 8);
  out[2] = static_cast<uint8_t>(value >> 16);
  out[3] = static_cast<uint8_t>(value >> 24);
}

static uint32_t ReadLittleEndian32(const uint8_t* in) {
  return in[0] | in[1] << 8 | in[2] << 16 | static_cast<uint32_t>(in[3]) << 24;
}

// A total that cannot be allocated leaves the extra data out.
static uint8_t* BuildExtraData(uint32_t flags, const uint8_t* block, uint32_t blockSize,
                               const uint8_t* path, uint32_t pathSize) {
  uint64_t total = uint64_t{kExtraHeaderSize} + blockSize + pathSize;
  if (total > UINT32_MAX) return nullptr;
  uint8_t* extra = static_cast<uint8_t*>(FilterMalloc(total, "extra data"));
  if (!extra) return nullptr;
  PutLittleEndian32(extra, static_cast<uint32_t>(total));
  PutLittleEndian32(extra + 4, kExtraDataVersion);
  PutLittleEndian32(extra + 8, flags);
  if (block) memcpy(extra + kExtraHeaderSize, block, blockSize);
  if (path) memcpy(extra + kExtraHeaderSize + blockSize, path, pathSize);
  return extra;
}

constexpr char kBlockMarker[] = "QuarnelBegin";
constexpr char kPathMarker[] = "SetClippingRegion";

// The block is looked for from the read position, the path from where the
// block ended, or from the same place when there is no block. One pass for
// both markers finds the first of them: where there is neither, the rest of
// the file is read once instead of twice; a path marker found first leaves
// the block to be looked for behind it.
void CPEPSFilter::AttachExtraData() {
  int first = FindEitherText(kBlockMarker, kPathMarker);
  bool blockFound = first == 1 || (first == 2 && FindText(kBlockMarker));
  uint32_t flags = 0;
  uint32_t blockSize = 0;
  uint8_t* block = blockFound ? ReadEmbeddedBlock(&blockSize) : nullptr;
  if (block) {
    flags = g_version7 ? ExtraBlockV7 : ExtraBlock;
    reverseRows = 1;
  }
  bool pathFound = blockFound ? FindText(kPathMarker) : first == 2;
  uint32_t pathSize = 0;
  uint8_t* path = pathFound ? ReadClipPath(&pathSize) : nullptr;
  if (path) flags |= ExtraClipPath;
  uint8_t* extra = flags ? BuildExtraData(flags, block, blockSize, path, pathSize) : nullptr;
  FilterFree(block);
  FilterFree(path);
  SetExtraData(record, extra);
}

static bool SameExtraData(const uint8_t* a, const uint8_t* b) {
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
