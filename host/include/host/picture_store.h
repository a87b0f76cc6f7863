// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures the host's own filters imported, kept under the id an import
// leaves in the record's importResult until the host drops them.
#pragma once

#include <stdint.h>

#include <map>

#include "filter_api/filter_record.h"
#include "host/host_api.h"
#include "host/rgb_image.h"

// A picture side longer than this is refused, and so is a picture of more
// than kMaxRgbBytes bytes.
constexpr int32_t kMaxPictureSide = 16384;
HOST_API bool PictureFits(int64_t width, int64_t height);

class HOST_API PictureStore {
 public:
  // Keeps the picture; returns its id, never 0.
  uint32_t Add(RgbImage picture);
  // The picture with this id, or null.
  const RgbImage* Find(uint32_t id) const;
  bool Remove(uint32_t id);
  size_t Count() const { return pictures_.size(); }

  // Drops the picture that the record's importResult names and clears the
  // field; any other value is left alone.
  void ReleaseResult(FilterRecord& record);

 private:
  uint32_t nextId_ = 1;
  std::map<uint32_t, RgbImage> pictures_;
};
