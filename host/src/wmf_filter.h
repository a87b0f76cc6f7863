// SPDX-License-Identifier: GPL-2.0-or-later
// The host's WMF filter (id 1294): placeable metafiles. The info answer
// gives the picture's size in screen pixels, also as frameRect right and
// bottom; the import draws the picture and keeps it as the importResult.
#pragma once

#include "host/host_filter.h"
#include "host/picture_store.h"

class WmfFilter : public HostFilter {
 public:
  explicit WmfFilter(PictureStore& pictures) : pictures_(pictures) {}
  int Info(FilterRecord& record) override;
  // Draws at the record's width and height when both are positive, else at
  // the picture's own size.
  int Import(FilterRecord& record) override;
  int Release(FilterRecord& record) override;

 private:
  PictureStore& pictures_;
};
