// SPDX-License-Identifier: GPL-2.0-or-later
#include "eps_filter.h"

#include <string.h>

#include "extra_data.h"
#include "filter_api/filter_record.h"
#include "filter_memory/filter_memory.h"
#include "filter_status.h"
#include "hex_decoder.h"
#include "image_info.h"
#include "line_scanner.h"
#include "module_values.h"
#include "pixplace/eps_format.h"
#include "platform_win32.h"
#include "rounding.h"
#include "size_limits.h"

namespace {

// The lines that start the embedded block and the clipping path.
constexpr char kBlockMarker[] = EPS_BLOCK_MARKER;
constexpr char kPathMarker[] = EPS_PATH_MARKER;

// Planes are decoded through a buffer on the stack of this many bytes.
constexpr uint32_t kPlaneChunk = 4096;

// Scales a coordinate in points into pixels. An extent of 0 points gives
// coordinate 0.
int32_t ToPixels(float value, int32_t origin, int32_t extentPoints, int32_t pixels) {
  if (extentPoints == 0) return 0;
  float shifted = static_cast<float>(static_cast<double>(value) - origin);
  return RoundToInt32(pixels * (static_cast<double>(shifted) / extentPoints));
}

struct PathOperator {
  int points;       // points the operator adds
  uint8_t endType;  // node type of its last point
};

bool ParseOperator(char letter, PathOperator* op) {
  switch (letter) {
    case 'm':
      *op = {1, NodeMoveTo};
      return true;
    case 'L':
      *op = {1, NodeLineUpper};
      return true;
    case 'l':
      *op = {1, NodeLineLower};
      return true;
    case 'C':
      *op = {3, NodeCurveUpper};
      return true;
    case 'c':
      *op = {3, NodeCurveLower};
      return true;
    default:
      return false;
  }
}

}  // namespace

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

// The block is looked for from the read position, the path from where the
// block ended, or from the same place when there is no block. One pass for
// both markers finds the first of them: where there is neither, the rest of
// the file is read once instead of twice; a path marker found first leaves
// the block to be looked for behind it.
void CPEPSFilter::AttachExtraData() {
  int first = FindEitherText(kBlockMarker, kPathMarker);
  bool blockFound = first == 1 || (first == 2 && FindText(kBlockMarker));
  uint32_t flags = 0;
  uint32_t blockSize = 0;
  uint8_t* block = blockFound ? ReadEmbeddedBlock(&blockSize) : nullptr;
  if (block) {
    flags = g_version7 ? ExtraBlockV7 : ExtraBlock;
    reverseRows = 1;
  }
  bool pathFound = blockFound ? FindText(kPathMarker) : first == 2;
  uint32_t pathSize = 0;
  uint8_t* path = pathFound ? ReadClipPath(&pathSize) : nullptr;
  if (path) flags |= ExtraClipPath;
  uint8_t* extra = flags ? BuildExtraData(flags, block, blockSize, path, pathSize) : nullptr;
  FilterFree(block);
  FilterFree(path);
  SetExtraData(record, extra);
}

// The private block that the image editor embeds as hex text behind a
// "QuarnelBegin" line giving its length.
uint8_t* CPEPSFilter::ReadEmbeddedBlock(uint32_t* blockSize) {
  *blockSize = 0;
  int32_t size = ReadMarkerCount();
  if (size <= 0) return nullptr;
  // Each byte takes two hex digits: a block longer than half of what is left
  // would run out of data, and is left out without being allocated.
  if (static_cast<uint32_t>(size) > RemainingBytes() / 2) {
    SkipToEnd();
    return nullptr;
  }
  if (size > kMaxEmbeddedBlockBytes) return nullptr;
  uint32_t bytes = static_cast<uint32_t>(size);
  uint8_t* block = static_cast<uint8_t*>(FilterMalloc(bytes, "embedded block"));
  if (!block) return nullptr;
  for (int32_t i = 0; i < size; ++i) {
    if (!ReadHexByte(&block[i])) {
      FilterFree(block);
      return nullptr;
    }
  }
  *blockSize = static_cast<uint32_t>(size);
  return block;
}

// The clipping path that the file applies with "SetClippingRegion", turned
// from PostScript points into pixel points of the stored image.

void CPEPSFilter::SetPathPoint(int32_t* points, int32_t index, float x, float y) const {
  points[2 * index] = ToPixels(x, g_originX, g_widthPoints, imageWidth);
  points[2 * index + 1] = ToPixels(y, g_originY, g_heightPoints, imageHeight);
}

// Path lines end in their operator letter; a line "@c" behind one closes the
// subpath. A line that is no operator, or a curve with no room left for its
// three points among the announced ones, drops the whole path.
uint8_t* CPEPSFilter::ReadClipPath(uint32_t* pathSize) {
  *pathSize = 0;
  int32_t count = ReadMarkerCount();
  if (count <= 0) return nullptr;
  // Every operator line holds at least one character and a line end, and adds
  // at most three points: fewer bytes than half the points cannot hold them.
  if (uint64_t(count) > 2 * uint64_t{RemainingBytes()}) return nullptr;
  if (count > kMaxPathPoints) return nullptr;
  int32_t* points = static_cast<int32_t*>(FilterMalloc(8 * size_t(count), "path points"));
  uint8_t* types = static_cast<uint8_t*>(FilterMalloc(size_t(count), "path node types"));
  bool complete = points && types;
  char line[kLineBufferSize];
  for (int i = 0; i < 3; ++i) ReadLine(line, sizeof line);
  int32_t start = -1;
  for (int32_t i = 0; complete && i < count;) {
    size_t length = strlen(line);
    PathOperator op;
    if (length == 0 || !ParseOperator(line[length - 1], &op) || op.points > count - i) {
      complete = false;
      break;
    }
    float xy[6] = {};
    CLineScanner scan(line);
    for (int k = 0; k < 2 * op.points; ++k) scan.Float(&xy[k]);
    for (int k = 0; k < op.points; ++k) {
      SetPathPoint(points, i + k, xy[2 * k], xy[2 * k + 1]);
      types[i + k] = k + 1 < op.points ? uint8_t{NodeControl} : op.endType;
    }
    if (op.endType == NodeMoveTo) start = i;
    i += op.points;
    ReadLine(line, sizeof line);
    if (strcmp(line, "@c") == 0) {
      types[i - 1] = static_cast<uint8_t>((types[i - 1] & ~NodeEndBit) | NodeCloseBit);
      if (start >= 0) types[start] |= NodeCloseBit;
      start = -1;
      ReadLine(line, sizeof line);
    }
  }
  uint8_t* path = complete ? BuildPathRecord(count, points, types) : nullptr;
  FilterFree(points);
  FilterFree(types);
  if (path) *pathSize = static_cast<uint32_t>(PathRecordSize(count));
  return path;
}

// Decoding of one stored row into the delivered layout.

// Byte k of the plane goes to out[4k + plane].
bool CPEPSFilter::ReadPlane(uint8_t* out, uint32_t plane, uint32_t pixels) {
  uint8_t chunk[kPlaneChunk];
  for (uint32_t done = 0; done < pixels;) {
    uint32_t n = pixels - done < kPlaneChunk ? pixels - done : kPlaneChunk;
    if (!ReadHexBytes(chunk, n)) return false;
    ActiveHexKernels().interleavePlane(chunk, n, plane, out + 4 * done);
    done += n;
  }
  return true;
}

// Four planes of imageWidth bytes each; byte k of plane p goes to 4k + p.
bool CPEPSFilter::ReadPlanarRow(uint8_t* buffer, uint32_t count, uint32_t column) {
  uint32_t pixels = static_cast<uint32_t>(outWidth);
  if (pixels > count / 4) pixels = count / 4;
  for (uint32_t plane = 0; plane < 4; ++plane) {
    if (!SkipHexBytes(column) || !ReadPlane(buffer, plane, pixels) ||
        !SkipHexBytes(uint64_t(imageWidth) - column - pixels))
      return false;
  }
  return true;
}

// Byte j holds the stored pixels firstColumn + 8j onwards: with an unaligned
// first column each byte joins the low bits of one stored byte and the high
// bits of the next. Bits beyond the stored row are 0.
bool CPEPSFilter::ReadBitRow(uint8_t* buffer, uint32_t count, uint32_t shift, uint64_t* bytesRead) {
  uint64_t left = StoredRowBytes() - *bytesRead;
  uint32_t direct = left < count ? static_cast<uint32_t>(left) : count;
  if (!ReadHexBytes(buffer, direct)) return false;
  memset(buffer + direct, 0, count - direct);
  *bytesRead += direct;
  if (shift == 0) return true;
  uint8_t next = 0;
  if (left > count) {
    if (!ReadHexBytes(&next, 1)) return false;
    ++*bytesRead;
  }
  for (uint32_t j = 0; j < count; ++j) {
    uint8_t following = j + 1 < count ? buffer[j + 1] : next;
    buffer[j] = static_cast<uint8_t>(buffer[j] << shift | following >> (8 - shift));
  }
  return true;
}

// Stored red, green, blue; delivered blue, green, red.
bool CPEPSFilter::ReadRgbRow(uint8_t* buffer, uint32_t count, uint64_t* bytesRead) {
  uint32_t pixels = count / 3;
  if (!ReadReversedHexTriples(buffer, pixels)) return false;
  *bytesRead += 3 * uint64_t{pixels};
  return true;
}

int CPEPSFilter::ReadRow(uint8_t* buffer, uint32_t count, uint32_t bitOffset) {
  if (Planar()) return ReadPlanarRow(buffer, count, bitOffset / 32);
  uint64_t bytesRead = bitOffset / 8;
  if (!SkipHexBytes(bytesRead)) return 0;
  bool read;
  if (depth == 1) {
    read = ReadBitRow(buffer, count, bitOffset % 8, &bytesRead);
  } else if (depth == 24) {
    read = ReadRgbRow(buffer, count, &bytesRead);
  } else {
    read = ReadHexBytes(buffer, count);
    bytesRead += count;
  }
  if (!read) return 0;
  int64_t bitsLeft = int64_t{imageWidth} * depth - 8 * static_cast<int64_t>(bytesRead);
  return SkipHexBytes(WholeBytes(bitsLeft));
}
