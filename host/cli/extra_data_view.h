// The extra-data block an EPS import attaches to the record, read back:
// three header words, the embedded block, then the clipping path record.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "filter_api/extra_data.h"

struct ClipNode {
  int32_t x = 0;
  int32_t y = 0;
  uint8_t type = 0;
};

struct ExtraDataView {
  uint32_t size = 0;
  uint32_t version = 0;
  uint32_t flags = 0;
  std::vector<uint8_t> block;
  bool hasPath = false;
  std::vector<ClipNode> path;
};

// Reads the block at extra, which holds its own size in its first word.
// Fails with a reason when the parts do not add up to that size.
bool ReadExtraData(const uint8_t* extra, ExtraDataView* view, std::string* error);
