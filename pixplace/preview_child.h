// SPDX-License-Identifier: GPL-2.0-or-later
// The record the preview import builds for one of the host's own filters,
// with the buffer that holds the path of the extracted picture.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "eps_stream.h"

struct FilterRecord;
struct HostServices;

constexpr size_t kPreviewPathSize = 260;

struct CPreviewChild {
  FilterRecord* record = nullptr;  // 688 bytes, zero but for what the preview code sets
  char* path = nullptr;            // kPreviewPathSize bytes
};

// Allocates both, zeroed; false, with nothing left allocated, when either
// allocation fails.
bool NewPreviewChild(CPreviewChild* child);
// Sets recordSize, services and filePath, the fields every child carries.
void AddressPreviewChild(CPreviewChild* child, HostServices* services);
void FreePreviewChild(CPreviewChild* child);

// The host filter that reads the picture: WMF for a WMF preview, else TIFF.
int32_t PreviewFilterId(PreviewKind kind);
