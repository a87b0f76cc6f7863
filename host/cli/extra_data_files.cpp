// SPDX-License-Identifier: GPL-2.0-or-later
#include "extra_data_files.h"

#include <stdio.h>

#include "filter_api/extra_data.h"

namespace {

// Where the path record starts within the bytes behind the header: the
// block's size is not stored, so it is the first offset at which a path
// record of its own announced size ends exactly at the end.
bool FindPathRecord(const uint8_t* rest, uint32_t length, bool hasBlock, uint32_t* offset) {
  // The sum is taken in 64 bits so that it cannot wrap near the top of the 32-bit range. The bound
  // also keeps the tag and count reads inside the buffer; fewer than 16 bytes hold no record.
  for (uint32_t at = 0; uint64_t{at} + 16 <= length; ++at) {
    // Without an embedded block the record must follow the header directly, so offset 0 is the
    // only candidate.
    if (!hasBlock && at > 0) break;
    uint64_t points = ExtraDataGet32(rest + at + 4);
    // The tag's bytes may also occur inside the embedded block, so the announced size has to fit
    // the remaining bytes exactly as well.
    if (ExtraDataGet32(rest + at) == kPathRecordTag && PathRecordSize(points) == length - at) {
      *offset = at;
      return true;
    }
  }
  return false;
}

// Reads the count at byte 4, then all coordinate pairs, then one type byte per node: with 3 points
// the pairs start at 8, 16 and 24 and the types at 32. It checks no bounds itself and relies on
// FindPathRecord having matched the size first.
void ReadPath(const uint8_t* record, std::vector<ClipNode>* path) {
  uint32_t points = ExtraDataGet32(record + 4);
  for (uint32_t i = 0; i < points; ++i) {
    ClipNode node;
    node.x = int32_t(ExtraDataGet32(record + 8 + 8 * i));
    node.y = int32_t(ExtraDataGet32(record + 12 + 8 * i));
    node.type = record[8 + 8 * points + i];
    path->push_back(node);
  }
}

}  // namespace

// Expects a fresh view, since nodes are appended to its path and the block is only set when a flag
// announces one.
bool ReadExtraData(const uint8_t* extra, ExtraDataView* view, std::string* error) {
  view->size = ExtraDataGet32(extra);
  // Must come before the subtraction below, which would wrap to a huge length for a size smaller
  // than the header.
  if (view->size < kExtraHeaderSize) {
    *error = "extra data of " + std::to_string(view->size) + " bytes has no header";
    return false;
  }
  view->version = ExtraDataGet32(extra + 4);
  view->flags = ExtraDataGet32(extra + 8);
  const uint8_t* rest = extra + kExtraHeaderSize;
  uint32_t length = view->size - kExtraHeaderSize;
  bool hasBlock = view->flags & (ExtraBlock | ExtraBlockV7);
  // Without a path the block is everything behind the header. With one, FindPathRecord replaces
  // this by the record's offset, which is also the block's length.
  uint32_t blockSize = length;
  view->hasPath = view->flags & ExtraClipPath;
  if (view->hasPath) {
    if (!FindPathRecord(rest, length, hasBlock, &blockSize)) {
      *error = "extra data announces a clipping path but holds none";
      return false;
    }
    ReadPath(rest + blockSize, &view->path);
  }
  if (hasBlock) view->block.assign(rest, rest + blockSize);
  return true;
}

namespace {

// The digit count is a minimum width: 5 with two digits gives 0x05. Even a full 32-bit value needs
// only 11 bytes with its terminator.
std::string Hex(uint32_t value, int digits) {
  char text[16];
  snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

std::string HexBytes(const std::vector<uint8_t>& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

// Bits without a name here are left out of the list, but still show in the hexadecimal "flags"
// value.
std::string FlagNames(uint32_t flags) {
  const struct {
    uint32_t flag;
    const char* name;
  } names[] = {
      {ExtraBlock, "ExtraBlock"}, {ExtraClipPath, "ExtraClipPath"}, {ExtraBlockV7, "ExtraBlockV7"}};
  std::string text;
  for (const auto& n : names) {
    if (!(flags & n.flag)) continue;
    text += text.empty() ? "" : ", ";
    text += std::string("\"") + n.name + "\"";
  }
  return "[" + text + "]";
}

std::string PathJson(const ExtraDataView& view) {
  // JSON null means that no path was announced; an announced path without nodes still gives an
  // object, with an empty list.
  if (!view.hasPath) return "null";
  std::string text =
      "{\n    \"points\": " + std::to_string(view.path.size()) + ",\n    \"nodes\": [";
  for (size_t i = 0; i < view.path.size(); ++i) {
    const ClipNode& node = view.path[i];
    text += i ? ",\n      " : "\n      ";
    text += "{\"x\": " + std::to_string(node.x) + ", \"y\": " + std::to_string(node.y) +
            ", \"type\": \"" + Hex(node.type, 2) + "\"}";
  }
  return text + (view.path.empty() ? "]\n  }" : "\n    ]\n  }");
}

}  // namespace

std::string ExtraDataJson(const ExtraDataView* view) {
  if (!view) return "{\n  \"attached\": false\n}\n";
  return "{\n  \"attached\": true,\n  \"size\": " + std::to_string(view->size) +
         ",\n  \"version\": " + std::to_string(view->version) + ",\n  \"flags\": \"" +
         Hex(view->flags, 8) + "\",\n  \"flagNames\": " + FlagNames(view->flags) +
         ",\n  \"blockSize\": " + std::to_string(view->block.size()) + ",\n  \"block\": \"" +
         HexBytes(view->block) + "\",\n  \"path\": " + PathJson(*view) + "\n}\n";
}

namespace {

// Both sides of a comparison go through this mask, so bits outside the kind do not affect which
// segment is drawn.
constexpr uint8_t Kind(uint8_t type) { return type & NodeKindMask; }

std::string Point(const ClipNode& node) {
  return std::to_string(node.x) + " " + std::to_string(node.y);
}

// The ampersand and the double quote matter most: the result goes into double-quoted attributes,
// where a raw one would break the markup. Apostrophes may stay as they are.
std::string XmlEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

std::string SvgPathData(const std::vector<ClipNode>& nodes) {
  std::string d;
  std::vector<ClipNode> controls;
  for (const ClipNode& node : nodes) {
    uint8_t kind = Kind(node.type);
    // Control points draw nothing by themselves; they wait for the next node of another kind.
    if (kind == Kind(NodeControl)) {
      controls.push_back(node);
      continue;
    }
    d += d.empty() ? "" : " ";
    bool start = kind == Kind(NodeMoveTo);
    if (start) {
      d += "M " + Point(node);
    } else if (kind == Kind(NodeCurveUpper) || kind == Kind(NodeCurveLower)) {
      while (controls.size() < 2) controls.push_back(node);
      // SVG's C needs two control points, so missing ones are filled with the end point: control 1
      // 2 followed by curve end 5 6 gives "C 1 2 5 6 5 6".
      d += "C " + Point(controls[0]) + " " + Point(controls[1]) + " " + Point(node);
    } else {
      d += "L " + Point(node);
    }
    // Cleared after lines and moves too, so that unused control points cannot bend a later curve.
    controls.clear();
    // On a start node the close bit counts only while the end bit is clear; on other nodes it is
    // enough alone.
    bool closes = start ? (node.type & (NodeEndBit | NodeCloseBit)) == NodeCloseBit
                        : (node.type & NodeCloseBit) != 0;
    if (closes) d += " Z";
  }
  return d;
}

std::string ClipPathSvg(const std::vector<ClipNode>& nodes, int32_t width, int32_t height,
                        const std::string& imageHref) {
  // The same numbers serve as size and viewBox, so one path unit equals one image pixel.
  std::string size =
      "width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"";
  std::string href = XmlEscape(imageHref);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" " +
      size + " viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
      "\" overflow=\"visible\">\n";
  // Older viewers read only xlink:href, SVG 2 uses the plain href, so both are written.
  svg +=
      "  <image x=\"0\" y=\"0\" " + size + " href=\"" + href + "\" xlink:href=\"" + href + "\"/>\n";
  if (!nodes.empty())
    svg += "  <path d=\"" + SvgPathData(nodes) +
           "\" fill=\"none\" stroke=\"#ff2020\" stroke-width=\"2\"/>\n";
  return svg + "</svg>\n";
}
