// SPDX-License-Identifier: GPL-2.0-or-later
#include "preview_child.h"

#include "filter_api/filter_record.h"
#include "filter_memory/filter_memory.h"

// Allocates, addresses and frees the record and path buffer handed to a host filter.
bool NewPreviewChild(CPreviewChild* child) {
  child->record = static_cast<FilterRecord*>(FilterCalloc(1, sizeof(FilterRecord), "child record"));
  child->path = static_cast<char*>(FilterCalloc(1, kPreviewPathSize, "child path"));
  if (child->record && child->path) return true;
  FreePreviewChild(child);
  return false;
}

void AddressPreviewChild(CPreviewChild* child, HostServices* services) {
  child->record->recordSize = kFilterRecordSize;
  child->record->services = services;
  // The record borrows the buffer, so a path written to child->path later is seen through
  // filePath, and both must live until the host filter is done.
  child->record->filePath = child->path;
}

void FreePreviewChild(CPreviewChild* child) {
  FilterFree(child->path);
  FilterFree(child->record);
  // Cleared so that the child keeps no pointer to freed memory.
  child->path = nullptr;
  child->record = nullptr;
}

int32_t PreviewFilterId(PreviewKind kind) {
  return kind == PreviewWmf ? HostFilterWmf : HostFilterTiff;
}
