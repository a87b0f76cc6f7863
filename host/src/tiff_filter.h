// SPDX-License-Identifier: GPL-2.0-or-later
// The host's TIFF filter (id 772), reading with libtiff. The info answer
// gives size, depth, resolution and, for a palette image, the palette; the
// import reads the picture at its own size and keeps it as the importResult.
// A file in a compression libtiff cannot decode fails both; one whose data
// does not decode fails the import.
#pragma once

#include <stdint.h>

#include <map>
#include <memory>

#include "host/host_filter.h"
#include "host/picture_store.h"

class TiffFilter : public HostFilter {
 public:
  explicit TiffFilter(PictureStore& pictures) : pictures_(pictures) {}
  int Info(FilterRecord& record) override;
  int Import(FilterRecord& record) override;
  // Frees the palette the info answer attached, and the imported picture
  // that importResult names.
  int Release(FilterRecord& record) override;

 private:
  void AttachPalette(FilterRecord& record, std::unique_ptr<uint8_t[]> palette, int32_t entries);
  void FreePalette(FilterRecord& record);

  PictureStore& pictures_;
  std::map<const uint8_t*, std::unique_ptr<uint8_t[]>> palettes_;  // attached by Info
};
