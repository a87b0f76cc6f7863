// SPDX-License-Identifier: GPL-2.0-or-later
// Plays the records of a metafile that place bitmaps: the window origin and
// extent map logical units onto the canvas, and each stretched bitmap is
// drawn by nearest neighbour. Records that draw nothing of a bitmap are
// skipped by their size.
#include <string.h>

#include <vector>

#include "dib_bitmap.h"
#include "wmf_picture.h"

namespace {

constexpr uint16_t kEndOfFile = 0x0000;
constexpr uint16_t kSetWindowOrg = 0x020B;
constexpr uint16_t kSetWindowExt = 0x020C;
constexpr uint16_t kStretchDib = 0x0F43;
constexpr size_t kRecordHeaderSize = 6;  // size in words, then the function

struct Window {
  int32_t orgX, orgY, extX, extY;
};

struct Span {
  int64_t from, to;  // canvas pixels [from, to)
};

// Logical extent [at, at + size) on a canvas axis of length pixels.
Span MapSpan(int32_t at, int32_t size, int32_t org, int32_t ext, int32_t pixels) {
  auto map = [&](int64_t v) { return (v - org) * pixels / ext; };
  int64_t a = map(at), b = map(int64_t{at} + size);
  return a <= b ? Span{a, b} : Span{b, a};
}

// Source index for canvas pixel p of a span that shows count source pixels
// from first on: the nearest one to the pixel's centre.
int64_t SourceIndex(int64_t p, const Span& span, int32_t first, int32_t count) {
  return first + ((2 * (p - span.from) + 1) * count) / (2 * (span.to - span.from));
}

struct StretchDib {
  int16_t srcHeight, srcWidth, ySrc, xSrc, destHeight, destWidth, yDest, xDest;
};

bool ReadStretchDib(const LeBytes& record, StretchDib* call) {
  return record.S16(12, &call->srcHeight) && record.S16(14, &call->srcWidth) &&
         record.S16(16, &call->ySrc) && record.S16(18, &call->xSrc) &&
         record.S16(20, &call->destHeight) && record.S16(22, &call->destWidth) &&
         record.S16(24, &call->yDest) && record.S16(26, &call->xDest);
}

// Canvas pixels [from, to) of a span that lie on an axis of length pixels.
Span Visible(const Span& span, int32_t pixels) {
  return {span.from < 0 ? 0 : span.from, span.to < pixels ? span.to : pixels};
}

// The visible canvas columns that show a column of the bitmap, and the source
// column of each. Source columns grow with canvas columns, so these are one
// run.
struct Columns {
  int64_t from = 0;
  std::vector<int32_t> source;
};

Columns SourceColumns(const Span& xs, const StretchDib& call, const DibBitmap& bitmap,
                      int32_t canvasWidth) {
  Span visible = Visible(xs, canvasWidth);
  Columns columns{visible.from, {}};
  for (int64_t x = visible.from; x < visible.to; ++x) {
    int64_t sx = SourceIndex(x, xs, call.xSrc, call.srcWidth);
    if (sx < 0) columns.from = x + 1;
    if (sx >= 0 && sx < bitmap.Width()) columns.source.push_back(int32_t(sx));
  }
  return columns;
}

// The source rectangle of a bottom-up bitmap is measured from its last row.
// A canvas row that shows the same source row as the row above it is a copy
// of that row, so a stretch costs no more than the canvas it covers: a 1 x 1
// bitmap is a fill.
void DrawBitmap(const DibBitmap& bitmap, const StretchDib& call, const Window& window,
                RgbImage* canvas) {
  if (call.srcWidth <= 0 || call.srcHeight <= 0 || window.extX == 0 || window.extY == 0) return;
  Span xs = MapSpan(call.xDest, call.destWidth, window.orgX, window.extX, canvas->width);
  Span ys = MapSpan(call.yDest, call.destHeight, window.orgY, window.extY, canvas->height);
  if (xs.from == xs.to || ys.from == ys.to) return;
  const Columns columns = SourceColumns(xs, call, bitmap, canvas->width);
  if (columns.source.empty()) return;
  const Span rows = Visible(ys, canvas->height);
  const int32_t top = bitmap.Height() - call.ySrc - call.srcHeight;
  const uint8_t* previous = nullptr;  // the last row drawn, and the source row it shows
  int64_t previousSource = -1;
  for (int64_t y = rows.from; y < rows.to; ++y) {
    int64_t sy = SourceIndex(y, ys, top, call.srcHeight);
    if (sy < 0 || sy >= bitmap.Height()) continue;
    uint8_t* row = &canvas->pixels[3 * (size_t(y) * canvas->width + size_t(columns.from))];
    if (previous && sy == previousSource) {
      memcpy(row, previous, 3 * columns.source.size());
    } else {
      for (size_t i = 0; i < columns.source.size(); ++i)
        bitmap.Pixel(columns.source[i], int32_t(sy), row + 3 * i);
    }
    previous = row;
    previousSource = sy;
  }
}

void PlayStretchDib(const LeBytes& record, const Window& window, RgbImage* canvas) {
  constexpr size_t kBitmapOffset = 28;
  StretchDib call;
  DibBitmap bitmap;
  if (record.Size() < kBitmapOffset || !ReadStretchDib(record, &call)) return;
  if (!bitmap.Read(record.Slice(kBitmapOffset, record.Size() - kBitmapOffset))) return;
  DrawBitmap(bitmap, call, window, canvas);
}

void SetPoint(const LeBytes& record, int32_t* x, int32_t* y) {
  int16_t px, py;
  if (!record.S16(6, &py) || !record.S16(8, &px)) return;
  *x = px;
  *y = py;
}

}  // namespace

bool PlayWmf(const LeBytes& file, const WmfBounds& bounds, RgbImage* canvas) {
  Window window{bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
  size_t at = bounds.firstRecord;
  while (at < file.Size()) {
    uint32_t words;
    uint16_t function;
    if (!file.U32(at, &words) || !file.U16(at + 4, &function)) return false;
    if (words < kRecordHeaderSize / 2 || words > (file.Size() - at) / 2) return false;
    LeBytes record = file.Slice(at, 2 * size_t{words});
    if (function == kEndOfFile) return true;
    if (function == kSetWindowOrg) SetPoint(record, &window.orgX, &window.orgY);
    if (function == kSetWindowExt) SetPoint(record, &window.extX, &window.extY);
    if (function == kStretchDib) PlayStretchDib(record, window, canvas);
    at += record.Size();
  }
  return true;
}
