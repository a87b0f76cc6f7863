// SPDX-License-Identifier: GPL-2.0-or-later
#include "preview_info.h"

#include <string.h>

#include "filter_api/host_services.h"
#include "filter_memory/filter_memory.h"
#include "filter_status.h"
#include "image_info.h"
#include "palette.h"
#include "platform_win32.h"
#include "preview_child.h"
#include "preview_extract.h"

namespace {

constexpr int32_t kPreviewPaletteEntries = 256;

// A block of 256 entries holding as many of the answer's entries as it
// has, the rest black; null when it cannot be allocated.
uint8_t* CopyPalette(const FilterRecord& answer, int32_t* entries) {
  uint8_t* palette =
      static_cast<uint8_t*>(FilterCalloc(kPreviewPaletteEntries, 3, "preview palette"));
  if (!palette) return nullptr;
  *entries = 0;
  if (answer.palette && answer.paletteSize > 0)
    *entries =
        answer.paletteSize < kPreviewPaletteEntries ? answer.paletteSize : kPreviewPaletteEntries;
  if (*entries > 0) memcpy(palette, answer.palette, 3 * static_cast<size_t>(*entries));
  return palette;
}

// The info answer of the host's filter goes into the caller's record, with
// paletteSize the number of entries copied.
int CopyInfoAnswer(FilterRecord* record, const FilterRecord& answer) {
  int32_t entries;
  uint8_t* palette = CopyPalette(answer, &entries);
  if (!palette) return Fail(record, StatusNoMemory);
  record->width = answer.width;
  record->height = answer.height;
  record->bitsPerPixel = answer.bitsPerPixel;
  record->rowBitsPerPixel = answer.rowBitsPerPixel;
  record->xResolution = answer.xResolution;
  record->yResolution = answer.yResolution;
  record->infoB = answer.infoB;
  record->infoA = answer.infoA;
  record->infoC = answer.infoC;
  record->infoD = answer.infoD;
  ReleasePalette(record);
  record->palette = palette;
  record->paletteSize = entries;
  return 1;
}

// Runs the host's filter on the extracted picture and copies its answer.
int AskHostFilter(FilterRecord* record, FilterRecord* child) {
  HostServices* services = record->services;
  if (!services->InfoWithFilter(child)) return Fail(record, StatusUnsupported);
  int copied = CopyInfoAnswer(record, *child);
  services->ReleaseWithFilter(child);
  return copied;
}

}  // namespace

int ReadPreviewInfo(FilterRecord* record) {
  CPEPSStream stream(record->fileData, record->fileSize, record->services);
  stream.Rewind();
  int32_t version;
  if (!ReadCreatorVersion(record, &stream, &version)) return 0;
  CPreviewChild child;
  if (!NewPreviewChild(&child)) return Fail(record, StatusNoMemory);
  AddressPreviewChild(&child, record->services);
  if (!ExtractPreview(record->services, stream, child.path, kPreviewPathSize)) {
    FreePreviewChild(&child);
    return Fail(record, StatusUnsupported);
  }
  child.record->filterId = PreviewFilterId(stream.Preview());
  int answered = AskHostFilter(record, child.record);
  DeleteFileA(child.path);
  FreePreviewChild(&child);
  return answered;
}
