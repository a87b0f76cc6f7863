#include "extra_data_view.h"

namespace {

uint32_t Word(const uint8_t* at) {
  return at[0] | at[1] << 8 | at[2] << 16 | uint32_t(at[3]) << 24;
}

// Where the path record starts within the bytes behind the header: the
// block's size is not stored, so it is the first offset at which a path
// record of its own announced size ends exactly at the end.
bool FindPathRecord(const uint8_t* rest, uint32_t length, bool hasBlock, uint32_t* offset) {
  for (uint32_t at = 0; uint64_t{at} + 16 <= length; ++at) {
    if (!hasBlock && at > 0) break;
    uint64_t points = Word(rest + at + 4);
    if (Word(rest + at) == kPathRecordTag && PathRecordSize(points) == length - at) {
      *offset = at;
      return true;
    }
  }
  return false;
}

void ReadPath(const uint8_t* record, std::vector<ClipNode>* path) {
  uint32_t points = Word(record + 4);
  for (uint32_t i = 0; i < points; ++i) {
    ClipNode node;
    node.x = int32_t(Word(record + 8 + 8 * i));
    node.y = int32_t(Word(record + 12 + 8 * i));
    node.type = record[8 + 8 * points + i];
    path->push_back(node);
  }
}

}  // namespace

bool ReadExtraData(const uint8_t* extra, ExtraDataView* view, std::string* error) {
  view->size = Word(extra);
  if (view->size < kExtraHeaderSize) {
    *error = "extra data of " + std::to_string(view->size) + " bytes has no header";
    return false;
  }
  view->version = Word(extra + 4);
  view->flags = Word(extra + 8);
  const uint8_t* rest = extra + kExtraHeaderSize;
  uint32_t length = view->size - kExtraHeaderSize;
  bool hasBlock = view->flags & (ExtraBlock | ExtraBlockV7);
  uint32_t blockSize = length;
  view->hasPath = view->flags & ExtraClipPath;
  if (view->hasPath) {
    if (!FindPathRecord(rest, length, hasBlock, &blockSize)) {
      *error = "extra data announces a clipping path but holds none";
      return false;
    }
    ReadPath(rest + blockSize, &view->path);
  }
  if (hasBlock) view->block.assign(rest, rest + blockSize);
  return true;
}
