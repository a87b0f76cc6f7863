// SPDX-License-Identifier: GPL-2.0-or-later
// The EPS inputs of the benchmark, written with the writer mkeps uses: one
// image size at every depth the filter reads, the 24-bit image with hex
// lines of 72 and of 255 characters, with CR LF line ends and with a space
// between every two digits, plus a crop and a reduction of it.
#pragma once

#include <stdint.h>

#include <array>
#include <string>
#include <vector>

#include "win32_types.h"

struct EpsCase {
  std::string name;
  std::string path;
  int32_t width = 0;
  int32_t height = 0;
  int32_t depth = 0;           // bits per pixel
  RECT frame = {0, 0, 0, 0};   // all zero: the whole image
  uint32_t flags = 0;          // FlagScaleToFrame to reduce the image to the frame
  uint64_t hexBytes = 0;       // characters of the image data
  std::array<int32_t, 4> box;  // bounding box in points, for the peers
  bool runPeers = false;       // the peers draw or decode the whole file
};

// Writes the files into folder; on failure returns an empty list and says why.
std::vector<EpsCase> WriteEpsCases(const std::string& folder, int32_t width, int32_t height,
                                   std::string* error);

// The hex image data of a file: from its first byte to one past its last
// digit. False when the file has no data where the filter looks.
bool FindHexData(const std::vector<uint8_t>& file, uint64_t storedBytes, size_t* begin,
                 size_t* end);
