// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/picture_store.h"

// Keeps pictures under numeric ids, which a record carries in importResult until ReleaseResult
// drops the picture.
bool PictureFits(int64_t width, int64_t height) {
  return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height * 3 <= kMaxRgbBytes;
}

uint32_t PictureStore::Add(RgbImage picture) {
  uint32_t id = nextId_++;
  // After id 4294967295 the counter wraps to 0, which importResult uses for no picture, so
  // numbering resumes at 1.
  if (nextId_ == 0) nextId_ = 1;
  pictures_[id] = std::move(picture);
  return id;
}

const RgbImage* PictureStore::Find(uint32_t id) const {
  auto found = pictures_.find(id);
  return found == pictures_.end() ? nullptr : &found->second;
}

bool PictureStore::Remove(uint32_t id) { return pictures_.erase(id) != 0; }

void PictureStore::ReleaseResult(FilterRecord& record) {
  // An id not held here is left in the record.
  if (record.importResult != 0 && Remove(record.importResult)) record.importResult = 0;
}
