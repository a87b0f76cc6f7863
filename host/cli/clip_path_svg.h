// The clipping path of an EPS import drawn over the delivered image.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "extra_data_view.h"

// SVG path data of the nodes: a start node moves, line ends draw lines, two
// control points and a curve end draw a curve, and a node carrying the close
// bit closes its subpath.
std::string SvgPathData(const std::vector<ClipNode>& nodes);

// An SVG of width x height showing the image at imageHref with the path on
// top, in the coordinates the filter delivered.
std::string ClipPathSvg(const std::vector<ClipNode>& nodes, int32_t width, int32_t height,
                        const std::string& imageHref);
