// SPDX-License-Identifier: GPL-2.0-or-later
// The extra-data block an EPS import attaches to the record, read back, and
// written as JSON and its clipping path as SVG over the delivered image.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "filter_api/extra_data.h"

// The block read back: three header words, the embedded block, then the
// clipping path record.
struct ClipNode {
  int32_t x = 0;
  int32_t y = 0;
  uint8_t type = 0;
};

struct ExtraDataView {
  uint32_t size = 0;
  uint32_t version = 0;
  uint32_t flags = 0;
  std::vector<uint8_t> block;
  bool hasPath = false;
  std::vector<ClipNode> path;
};

// Reads the block at extra, which holds its own size in its first word.
// Fails with a reason when the parts do not add up to that size.
bool ReadExtraData(const uint8_t* extra, ExtraDataView* view, std::string* error);

// The extra data as JSON; view null: the import attached no extra data.
std::string ExtraDataJson(const ExtraDataView* view);

// SVG path data of the nodes: a start node moves, line ends draw lines, two
// control points and a curve end draw a curve, and a node carrying the close
// bit closes its subpath.
std::string SvgPathData(const std::vector<ClipNode>& nodes);

// An SVG of width x height showing the image at imageHref with the path on
// top, in the coordinates the filter delivered.
std::string ClipPathSvg(const std::vector<ClipNode>& nodes, int32_t width, int32_t height,
                        const std::string& imageHref);
