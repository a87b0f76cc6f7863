// SPDX-License-Identifier: GPL-2.0-or-later
// Writes PDF files with a known test pattern on every page, through cairo.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

struct PdfPageSize {
  double width;   // points
  double height;  // points
};

// Each page is split into four quadrants: top left, top right, bottom left,
// bottom right, in that order.
enum PdfQuadrant { TopLeft, TopRight, BottomLeft, BottomRight };

struct PatternColor {
  uint8_t red, green, blue;
};

// The colour of a quadrant of page pageIndex (counted from 0). The bottom
// right one differs from page to page, so a render tells which page it shows.
PatternColor PatternColorOf(int pageIndex, PdfQuadrant quadrant);

struct PdfOptions {
  std::vector<PdfPageSize> pages = {{612, 792}};
  bool withText = false;  // a line of text naming the page, in its centre
  // A grainy image of 1000 x 800 samples over the top left quadrant, which
  // cairo stores as Flate data without a predictor.
  bool withPhoto = false;
};

// Writes the file; on failure returns false with a reason in *error.
bool WriteTestPdf(const std::string& path, const PdfOptions& options, std::string* error);
