// SPDX-License-Identifier: GPL-2.0-or-later
#include "eps_thumbnail.h"

#include "filter_api/host_services.h"
#include "filter_status.h"
#include "platform_win32.h"
#include "preview_child.h"
#include "preview_extract.h"
#include "preview_info.h"

namespace {

// The host draws a metafile preview at 8 bits with 256 colours and gives
// its resolution as this many dots per kilometre.
constexpr int32_t kWmfPreviewResolution = 254000;
constexpr int32_t kWmfPreviewDepth = 8;
constexpr int32_t kWmfPreviewColours = 256;

void SetWmfAnswer(FilterRecord* record, const FilterRecord& child) {
  record->bitsPerPixel = kWmfPreviewDepth;
  record->xResolution = kWmfPreviewResolution;
  record->yResolution = kWmfPreviewResolution;
  record->width = child.frameRect.right;
  record->height = child.frameRect.bottom;
  record->paletteSize = kWmfPreviewColours;
}

}  // namespace

int CPEPSThumbnail::Prepare() { return ReadPreviewInfo(record); }

int CPEPSThumbnail::Transfer() {
  if (record->flags & FlagBit7) return 0;
  CPreviewChild child;
  if (!NewPreviewChild(&child)) return Fail(record, StatusNoMemory);
  if (!ExtractPreview(record->services, *this, child.path, kPreviewPathSize)) {
    FreePreviewChild(&child);
    return Fail(record, StatusUnsupported);
  }
  AddressPreviewChild(&child, record->services);
  SetImportFields(child.record);
  child.record->filterId = PreviewFilterId(Preview());
  if (Preview() == PreviewWmf) AskWmfSize(child.record);
  int imported = ImportWithHostFilter(&child);
  DeleteFileA(child.path);
  FreePreviewChild(&child);
  return imported;
}

void CPEPSThumbnail::SetImportFields(FilterRecord* child) const {
  child->width = record->width;
  child->height = record->height;
  child->frameRect = record->frameRect;
  child->flags = FlagScaleToFrame | FlagBit5 | FlagNoDialog;
}

// The metafile filter's info answer gives the picture's size as the right
// and bottom of frameRect; the import is asked for that size.
void CPEPSThumbnail::AskWmfSize(FilterRecord* child) {
  record->services->InfoWithFilter(child);
  SetWmfAnswer(child, *child);
  SetWmfAnswer(record, *child);
}

// The host filter's result moves into the caller's record before the child
// is released, so that releasing the child does not free it.
int CPEPSThumbnail::ImportWithHostFilter(CPreviewChild* child) {
  HostServices* services = record->services;
  int imported = services->ImportWithFilter(child->record);
  if (imported) {
    record->importResult = child->record->importResult;
    child->record->importResult = 0;
  } else {
    Fail(record, StatusUnsupported);
  }
  services->ReleaseWithFilter(child->record);
  return imported ? 1 : 0;
}
