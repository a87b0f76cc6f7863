#include "eps_filter.h"

#include "filter_api/filter_record.h"
#include "filter_memory/filter_memory.h"
#include "filter_status.h"
#include "image_info.h"
#include "line_scanner.h"
#include "module_values.h"
#include "platform_win32.h"
#include "rounding.h"
#include "size_limits.h"

CPEPSFilter::CPEPSFilter(FilterRecord* filterRecord)
    : CPEPSStream(filterRecord->fileData, filterRecord->fileSize, filterRecord->services),
      record(filterRecord),
      imageWidth(0),
      imageHeight(0),
      outWidth(0),
      outHeight(0),
      firstColumn(0),
      rowsToSkip(0),
      depth(0),
      rowBytes(0),
      reverseRows(0) {}

int CPEPSFilter::Prepare() {
  reverseRows = 0;
  depth = record->rowBitsPerPixel;
  g_version7 = 0;
  g_planarImage = 0;
  if (!ReadImageInfo(record)) return 0;
  // A host that imports without asking for the info first has left no depth
  // in the record: the rows then take the file's own.
  if (depth == 0) depth = record->rowBitsPerPixel;
  if (!CheckGeometry()) return 0;
  if (!record->putRowsProc || !record->putRowsProc(record, 0, 0, 0, 0, 0, 0, record->userData))
    return 0;
  SetCrop();
  return 1;
}

// An image without pixels or with a negative depth, and one beyond the
// limits, is refused before the import is announced.
int CPEPSFilter::CheckGeometry() {
  if (record->width < 1 || record->height < 1 || depth < 0) return Fail(record, StatusUnsupported);
  if (!WithinImageLimits(record->width, record->height, depth)) return Fail(record, StatusNoMemory);
  return 1;
}

// Frame rows count from the last stored row, and the frame's right and bottom
// are the last column and row wanted.
void CPEPSFilter::SetCrop() {
  imageWidth = record->width;
  imageHeight = record->height;
  RECT frame;
  CopyRect(&frame, &record->frameRect);
  RECT crop;
  SetRect(&crop, 0, 0, imageWidth - 1, imageHeight - 1);
  if (IsRectEmpty(&frame)) {
    outWidth = imageWidth;
    outHeight = imageHeight;
  } else {
    RECT image = crop;
    IntersectRect(&crop, &image, &frame);
    outWidth = crop.right - crop.left + 1;
    outHeight = crop.bottom - crop.top + 1;
  }
  firstColumn = crop.left;
  rowsToSkip = imageHeight - 1 - crop.bottom;
  rowBytes = static_cast<uint32_t>(WholeBytes(int64_t{outWidth} * depth));
}

uint32_t CPEPSFilter::StoredRowBytes() const {
  return static_cast<uint32_t>(WholeBytes(int64_t{imageWidth} * depth));
}

bool CPEPSFilter::Planar() const { return g_planarImage && depth == 32; }

bool CPEPSFilter::DataHoldsRow() const {
  return uint64_t{StoredRowBytes()} * 2 <= RemainingBytes();
}

int32_t CPEPSFilter::ReadMarkerCount() {
  char line[kLineBufferSize];
  ReadLine(line, sizeof line);
  int32_t count = 0;
  CLineScanner(line).SkipWord().Int(&count);
  return count;
}

// Counts characters instead of decoding them: every byte but a line end
// stands for one hex digit of the rows above the crop.
int CPEPSFilter::SkipRows(int32_t rows) {
  if (!SeekImageData()) return 0;
  if (rows > 0) SkipTextBytes(uint64_t(rows) * 2 * StoredRowBytes());
  return 1;
}

int CPEPSFilter::Transfer() {
  AttachExtraData();
  if (!SkipRows(rowsToSkip)) return Fail(record, StatusNotRecognized);
  if (!DataHoldsRow()) return 0;
  uint8_t* buffer = static_cast<uint8_t*>(FilterMalloc(rowBytes ? rowBytes : 1, "row buffer"));
  if (!buffer) return Fail(record, StatusNoMemory);
  // A row read whole has every byte of the buffer written, and one that
  // fails is not delivered: the buffer is not cleared between rows.
  for (int32_t n = 0; n < outHeight; ++n) {
    int32_t rowNumber = reverseRows ? outHeight - n : n;
    if (!ReadRow(buffer, rowBytes, static_cast<uint32_t>(depth * firstColumn))) {
      FilterFree(buffer);
      return 0;
    }
    int32_t percent = MulDiv(n, 100, outHeight);
    record->putRowsProc(buffer, rowNumber, 0, 1, outWidth, static_cast<int32_t>(rowBytes), percent,
                        record->userData);
  }
  FilterFree(buffer);
  return 1;
}
