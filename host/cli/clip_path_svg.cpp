/*
 * Turns clipping path nodes into SVG path data and wraps that in a document that shows the image
 * beneath it. SvgPathData walks the nodes once, holding back control points until the node that
 * ends their curve arrives; ClipPathSvg calls it only when there are nodes, so an empty list gives
 * the image alone.
 */
#include "clip_path_svg.h"

#include "filter_api/extra_data.h"

namespace {

// Both sides of a comparison are masked, so bits outside the kind mask do not affect it.
constexpr uint8_t Kind(uint8_t type) { return type & NodeKindMask; }

std::string Point(const ClipNode& node) {
  return std::to_string(node.x) + " " + std::to_string(node.y);
}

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
      // A curve with fewer than two control points has been padded with its own end point: one
      // control at 1 2 before an end at 5 6 gives "C 1 2 5 6 5 6".
      d += "C " + Point(controls[0]) + " " + Point(controls[1]) + " " + Point(node);
    } else {
      d += "L " + Point(node);
    }
    controls.clear();
    bool closes = start ? (node.type & (NodeEndBit | NodeCloseBit)) == NodeCloseBit
                        : (node.type & NodeCloseBit) != 0;
    if (closes) d += " Z";
  }
  return d;
}

std::string ClipPathSvg(const std::vector<ClipNode>& nodes, int32_t width, int32_t height,
                        const std::string& imageHref) {
  std::string size =
      "width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"";
  std::string href = XmlEscape(imageHref);
  // With overflow visible, parts of the path outside the image's rectangle are not clipped away.
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" " +
      size + " viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
      "\" overflow=\"visible\">\n";
  svg +=
      "  <image x=\"0\" y=\"0\" " + size + " href=\"" + href + "\" xlink:href=\"" + href + "\"/>\n";
  if (!nodes.empty())
    svg += "  <path d=\"" + SvgPathData(nodes) +
           "\" fill=\"none\" stroke=\"#ff2020\" stroke-width=\"2\"/>\n";
  return svg + "</svg>\n";
}
