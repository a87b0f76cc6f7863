#include "preview_child.h"

#include <stdlib.h>

#include "filter_api/filter_record.h"

bool NewPreviewChild(CPreviewChild* child) {
  child->record = static_cast<FilterRecord*>(calloc(1, sizeof(FilterRecord)));
  child->path = static_cast<char*>(calloc(1, kPreviewPathSize));
  if (child->record && child->path) return true;
  FreePreviewChild(child);
  return false;
}

void AddressPreviewChild(CPreviewChild* child, HostServices* services) {
  child->record->recordSize = kFilterRecordSize;
  child->record->services = services;
  child->record->filePath = child->path;
}

void FreePreviewChild(CPreviewChild* child) {
  free(child->path);
  free(child->record);
  child->path = nullptr;
  child->record = nullptr;
}

int32_t PreviewFilterId(PreviewKind kind) {
  return kind == PreviewWmf ? HostFilterWmf : HostFilterTiff;
}
