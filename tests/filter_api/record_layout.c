// SPDX-License-Identifier: GPL-2.0-or-later
// The interface headers compiled as C11, as a host written in C includes
// them: the headers' own layout checks run here in C, these add the platform
// types that the record and its callbacks hold, and the status names and an
// extra-data block are made from C for the layout test to compare.
#include "filter_api/extra_data.h"
#include "filter_api/filter_entry.h"
#include "filter_api/filter_record.h"
#include "filter_api/host_services.h"
#include "record_layout_c.h"

FILTER_API_ASSERT(sizeof(RECT) == 16);
FILTER_API_ASSERT(offsetof(RECT, bottom) == 12);
FILTER_API_ASSERT(sizeof(HWND) == 4);
FILTER_API_ASSERT(sizeof(PutRowsProc) == 4);
FILTER_API_ASSERT(sizeof(FilterEntryProc) == 4);
FILTER_API_ASSERT(sizeof(HMMIO) == 4);

const char* FilterStatusNameInC(int32_t status) { return FilterStatusName(status); }

uint32_t ExtraDataInC(uint8_t* out, uint32_t size) {
  static const uint8_t block[2] = {0xCA, 0xFE};
  static const int32_t points[4] = {1, -2, 300, 400};
  static const uint8_t types[2] = {NodeMoveTo, NodeLineUpper | NodeCloseBit};
  uint8_t path[34];
  uint64_t total = ExtraDataSize(sizeof block, sizeof path);
  if (PathRecordSize(2) != sizeof path || total > size) return 0;
  WritePathRecord(path, 2, points, types);
  WriteExtraData(out, ExtraBlock | ExtraClipPath, block, sizeof block, path, sizeof path);
  return (uint32_t)total;
}
