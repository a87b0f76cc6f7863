// The clipping path that the file applies with "SetClippingRegion", turned
// from PostScript points into pixel points of the stored image.
#include <string.h>

#include "eps_filter.h"
#include "extra_data.h"
#include "filter_memory/filter_memory.h"
#include "line_scanner.h"
#include "module_values.h"
#include "rounding.h"
#include "size_limits.h"

namespace {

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

uint8_t* BuildPathRecord(int32_t count, const int32_t* points, const uint8_t* types) {
  uint8_t* path = static_cast<uint8_t*>(FilterCalloc(PathRecordSize(count), 1, "path record"));
  if (!path) return nullptr;
  PutLittleEndian32(path, kPathRecordTag);
  PutLittleEndian32(path + 4, static_cast<uint32_t>(count));
  for (int32_t i = 0; i < 2 * count; ++i)
    PutLittleEndian32(path + 8 + 4 * i, static_cast<uint32_t>(points[i]));
  memcpy(path + 8 + 8 * count, types, count);
  return path;
}

}  // namespace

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
