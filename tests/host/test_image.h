// SPDX-License-Identifier: GPL-2.0-or-later
// The images of the test filter. Its input file is one line,
//   "FILTERTEST depth width height order palette tempfile"
// and every pixel byte follows from the row and byte index, so that the
// filter and the tests compute the same image independently of the host.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

enum TestRowOrder { kRowsForward = 0, kRowsBackward = 1, kRowsInOneCall = 2 };

struct TestImage {
  int depth = 24;
  int width = 3;
  int height = 2;
  int order = kRowsForward;
  int palette = 0;   // 1: a palette for 1- and 8-bit images
  int tempFile = 0;  // 1: the import writes an output file, as a page filter does
};

constexpr int32_t kTestResolution = 11811024;  // 300 dots per inch
constexpr char kTestOutputText[] = "%!PS test output\n";

inline bool ParseTestImage(const uint8_t* bytes, uint32_t size, TestImage* image) {
  char line[128] = {};
  memcpy(line, bytes, size < sizeof line - 1 ? size : sizeof line - 1);
  TestImage read;
  if (sscanf(line, "FILTERTEST %d %d %d %d %d %d", &read.depth, &read.width, &read.height,
             &read.order, &read.palette, &read.tempFile) != 6) {
    return false;
  }
  bool depthOk = read.depth == 1 || read.depth == 8 || read.depth == 24 || read.depth == 32;
  if (!depthOk || read.width < 1 || read.width > 64 || read.height < 1 || read.height > 64 ||
      read.order < kRowsForward || read.order > kRowsInOneCall) {
    return false;
  }
  *image = read;
  return true;
}

inline std::string TestImageText(const TestImage& image) {
  char line[128];
  snprintf(line, sizeof line, "FILTERTEST %d %d %d %d %d %d\n", image.depth, image.width,
           image.height, image.order, image.palette, image.tempFile);
  return line;
}

inline int TestRowBytes(const TestImage& image) { return (image.width * image.depth + 7) / 8; }

// Byte j of the row the filter produces n-th.
inline uint8_t TestPixelByte(int n, int j) { return (uint8_t)(n * 37 + j * 11 + 5); }

inline int TestPaletteEntries(const TestImage& image) {
  if (!image.palette) return 0;
  if (image.depth == 1) return 2;
  return image.depth == 8 ? 256 : 0;
}

inline uint8_t TestPaletteByte(int entry, int channel) {
  return (uint8_t)(entry * (channel + 3) + 40 * channel);
}
