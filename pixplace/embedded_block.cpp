// The private block that the image editor embeds as hex text behind a
// "QuarnelBegin" line giving its length.
#include "eps_filter.h"
#include "filter_memory/filter_memory.h"
#include "size_limits.h"

uint8_t* CPEPSFilter::ReadEmbeddedBlock(uint32_t* blockSize) {
  *blockSize = 0;
  int32_t size = ReadMarkerCount();
  if (size <= 0) return nullptr;
  // Each byte takes two hex digits: a block longer than half of what is left
  // would run out of data, and is left out without being allocated.
  if (static_cast<uint32_t>(size) > RemainingBytes() / 2) {
    SkipToEnd();
    return nullptr;
  }
  if (size > kMaxEmbeddedBlockBytes) return nullptr;
  uint32_t bytes = static_cast<uint32_t>(size);
  uint8_t* block = static_cast<uint8_t*>(FilterMalloc(bytes, "embedded block"));
  if (!block) return nullptr;
  for (int32_t i = 0; i < size; ++i) {
    if (!ReadHexByte(&block[i])) {
      FilterFree(block);
      return nullptr;
    }
  }
  *blockSize = static_cast<uint32_t>(size);
  return block;
}
