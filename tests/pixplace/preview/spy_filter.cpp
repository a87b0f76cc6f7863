// SPDX-License-Identifier: GPL-2.0-or-later
#include "spy_filter.h"

#include <string.h>

#include <fstream>
#include <iterator>

// Records a call before the wrapped filter can change anything: the record's copy, its path and
// the named file's bytes go to the caller's log, and the inner filter is returned to take the
// call. The other filter serves a canned palette from a block it owns until release.
HostFilter* SpyFilter::Note(const char* operation, const FilterRecord& record) {
  SeenCall call;
  call.operation = operation;
  call.record = record;
  call.path = record.filePath ? record.filePath : "";
  struct stat info;
  call.fileExists = !call.path.empty() && stat(call.path.c_str(), &info) == 0;
  if (call.fileExists) {
    std::ifstream in(call.path, std::ios::binary);
    call.fileBytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  seen_->push_back(call);
  return inner_.get();
}

int PaletteAnswer::Info(FilterRecord& record) {
  record.width = 4;
  record.height = 3;
  record.bitsPerPixel = record.rowBitsPerPixel = 8;
  record.paletteSize = size_;
  // Sized by the bytes given, not by size_, so the two may differ.
  block_.reset(palette_.empty() ? nullptr : new uint8_t[palette_.size()]);
  if (block_) memcpy(block_.get(), palette_.data(), palette_.size());
  record.palette = null_ ? nullptr : block_.get();
  return 1;
}

int PaletteAnswer::Release(FilterRecord& record) {
  record.palette = nullptr;
  block_.reset();
  return 1;
}
