// SPDX-License-Identifier: GPL-2.0-or-later
// Writes EPS files of the image editor's kind: the PostScript header with
// creator, bounding box and image parameters in either of its layouts, the
// hexadecimal image data, an optional embedded block and clipping path, as
// plain PostScript or inside a DOS EPS container.
#pragma once

#include <stdint.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

struct EpsImage {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bits = 8;        // bits per component
  int32_t components = 3;  // components per pixel
  // Rows top first, each ceil(width * bits * components / 8) bytes; pixels
  // interleaved (red, green, blue for 24 bits), padding bits of 1-bit rows
  // as given.
  std::vector<uint8_t> pixels;

  int32_t BitsPerPixel() const { return bits * components; }
  size_t RowBytes() const { return (size_t(width) * BitsPerPixel() + 7) / 8; }
  const uint8_t* Row(int32_t y) const { return pixels.data() + size_t(y) * RowBytes(); }
};

enum class EpsLayout {
  EndPageSetup,      // parameters behind "@rax", data behind "@cc load @BMP"
  EndPageSetupNote,  // the same with a "%Note:" object before the image's "@rax"
  ImageData,         // parameters on an "ImageData" line, data behind "BeginBinary"
};

// One line of a clipping path: an operator letter m, L, l, C or c with its
// coordinates in points (two, or six for C and c), or 'z' for a line "@c"
// that closes the subpath.
struct EpsPathLine {
  char op;
  std::vector<float> coords;
};

struct EpsOptions {
  EpsLayout layout = EpsLayout::EndPageSetup;
  bool planar = false;  // "msimage": each row stored as four planes (32-bit images)
  int32_t creatorVersion = 8;
  double dpi = 300;
  int32_t hexLineLength = 64;  // hex digits per line; 0 puts all of them on one line
  bool lowercaseHex = false;
  bool crlf = false;
  // Default: the image plus one point on each side, from (0, 0). The image
  // lies one point inside the box's lower left corner.
  std::optional<std::array<int32_t, 4>> boundingBox;
  std::optional<std::vector<uint8_t>> embeddedBlock;
  // The image's rows stored last row first, with an image matrix that draws
  // them upright: the order in which the filter reads the rows of a file
  // with an embedded block.
  bool rowsBottomFirst = false;
  std::vector<EpsPathLine> clipPath;  // empty: no clipping path
  int32_t announcedPathPoints = -1;   // -1: the number of points the path holds
  bool dosContainer = false;
  std::vector<uint8_t> wmfPreview;   // DOS EPS container only
  std::vector<uint8_t> tiffPreview;  // DOS EPS container only
};

std::vector<uint8_t> WriteEps(const EpsImage& image, const EpsOptions& options);

// Size of the image in points at the options' resolution, and the physical
// size in the 1/254000-inch units of the EndPageSetup layout.
double WidthPoints(const EpsImage& image, const EpsOptions& options);
double HeightPoints(const EpsImage& image, const EpsOptions& options);
std::array<int32_t, 4> DefaultBoundingBox(const EpsImage& image, const EpsOptions& options);

// The point, in the file's coordinates with its bounding box, that a reader
// of the file maps to pixel (x, y) of the image, y growing upwards.
std::array<float, 2> PointOfPixel(const EpsImage& image, const EpsOptions& options, double x,
                                  double y);
