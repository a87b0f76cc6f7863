// SPDX-License-Identifier: GPL-2.0-or-later
#include "wmf_filter.h"

#include <string>
#include <vector>

#include "host/input_file.h"
#include "host/preview_filters.h"
#include "info_answer.h"
#include "wmf_picture.h"

namespace {

// Answers the info, import and release calls for placeable metafiles. Info and Import each read
// the whole file through ReadMetafile, which also works out the bounds and the size in pixels, so
// they can be called in either order. Import draws on a white canvas and gives it to the shared
// picture store, from which Release drops it.
struct Metafile {
  std::vector<uint8_t> bytes;
  WmfBounds bounds;
  int32_t width = 0, height = 0;  // screen pixels
};

bool ReadMetafile(const FilterRecord& record, Metafile* file) {
  std::string error;
  if (!record.filePath) return false;
  if (!ReadFileBytes(record.filePath, kMaxInputFileSize, &file->bytes, &error)) return false;
  LeBytes bytes(file->bytes.data(), file->bytes.size());
  return ReadWmfBounds(bytes, &file->bounds) &&
         WmfPictureSize(file->bounds, &file->width, &file->height);
}

}  // namespace

int WmfFilter::Info(FilterRecord& record) {
  Metafile file;
  if (!ReadMetafile(record, &file)) return 0;
  PictureInfo info;
  info.width = file.width;
  info.height = file.height;
  info.bitsPerPixel = 24;
  info.xResolution = info.yResolution = DotsPerKilometre(kScreenDpi);
  SetInfoAnswer(record, info);
  record.paletteSize = 0;
  record.frameRect = {0, 0, file.width, file.height};
  return 1;
}

int WmfFilter::Import(FilterRecord& record) {
  Metafile file;
  if (!ReadMetafile(record, &file)) return 0;
  RgbImage canvas;
  // Both must be positive: 200 x 0 falls back to the file's own size, not to a scaled one.
  bool asked = record.width > 0 && record.height > 0;
  canvas.width = asked ? record.width : file.width;
  canvas.height = asked ? record.height : file.height;
  // Checked here again because a size from the record has not been through WmfPictureSize.
  if (!PictureFits(canvas.width, canvas.height)) return 0;
  // Whatever the metafile leaves undrawn stays white.
  canvas.pixels.assign(size_t(canvas.width) * size_t(canvas.height) * 3, 255);
  if (!PlayWmf(LeBytes(file.bytes.data(), file.bytes.size()), file.bounds, &canvas)) return 0;
  record.importResult = pictures_.Add(std::move(canvas));
  return 1;
}

int WmfFilter::Release(FilterRecord& record) {
  pictures_.ReleaseResult(record);
  return 1;
}

std::unique_ptr<HostFilter> NewWmfFilter(PictureStore& pictures) {
  return std::make_unique<WmfFilter>(pictures);
}
