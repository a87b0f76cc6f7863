// SPDX-License-Identifier: GPL-2.0-or-later
#include "raster_check.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>

#include "placement_fixture.h"

// Fetches single colours from a delivered image or a rendered page, for tests to compare with
// expected ones. For PostScript, RenderPostScript has Ghostscript write a PPM file, ReadPpm loads
// it and PpmImage::At picks the pixel; DeliveredPixel does the same for rows from a filter,
// turning their byte order round. NearColor and ColorText then judge and print the colours.
PatternColor DeliveredPixel(const RowImage& image, int32_t x, int32_t y) {
  const std::vector<uint8_t>* row = image.Row(y);
  // The pixel's last byte is tested, so a row cut off inside a pixel also gives the fallback
  // colour: x = 2 needs 9 bytes.
  if (!row || static_cast<size_t>(3 * x + 2) >= row->size()) return {1, 2, 3};
  const uint8_t* pixel = row->data() + 3 * x;
  return {pixel[2], pixel[1], pixel[0]};
}

PatternColor PpmImage::At(int x, int y) const {
  // The index is not checked: x must lie below width and y below height.
  const uint8_t* pixel = rgb.data() + 3 * (static_cast<size_t>(y) * width + x);
  return {pixel[0], pixel[1], pixel[2]};
}

namespace {

// The next number of a PPM header, past white space and comment lines.
bool ReadHeaderNumber(FILE* file, int* number) {
  int c = fgetc(file);
  while (c == '#' || isspace(c)) {
    if (c == '#') {
      while (c != '\n' && c != EOF) c = fgetc(file);
    }
    // Steps past a blank, or past the newline that ended a comment.
    c = fgetc(file);
  }
  // The first digit has been read by now; without putting it back, 640 would be read as 40.
  ungetc(c, file);
  return fscanf(file, "%d", number) == 1;
}

}  // namespace

bool ReadPpm(const std::string& path, PpmImage* image) {
  FILE* file = fopen(path.c_str(), "rb");
  if (!file) return false;
  int maxValue = 0;
  // The reads must happen in this order, which && ensures. Just one byte is taken after the
  // maximum value, as pixel data may itself begin with a byte that looks like white space. The
  // size limits keep the buffer to 300 million bytes.
  bool ok = fgetc(file) == 'P' && fgetc(file) == '6' && ReadHeaderNumber(file, &image->width) &&
            ReadHeaderNumber(file, &image->height) && ReadHeaderNumber(file, &maxValue) &&
            maxValue == 255 && fgetc(file) != EOF && image->width > 0 && image->height > 0 &&
            image->width <= 10000 && image->height <= 10000;
  if (ok) {
    image->rgb.resize(3 * static_cast<size_t>(image->width) * image->height);
    ok = fread(image->rgb.data(), 1, image->rgb.size(), file) == image->rgb.size();
  }
  fclose(file);
  return ok;
}

bool RenderPostScript(const std::string& psPath, int dpi, const std::string& ppmPath) {
  return RunProgram("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop", "-sDEVICE=ppmraw",
                           "-r" + std::to_string(dpi), "-o", ppmPath, psPath})
             .exitCode == 0;
}

bool NearColor(PatternColor a, PatternColor b) {
  // Each channel is judged alone: 100 against 108 passes, 100 against 109 fails.
  return abs(a.red - b.red) <= 8 && abs(a.green - b.green) <= 8 && abs(a.blue - b.blue) <= 8;
}

std::string ColorText(PatternColor c) {
  return "(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " +
         std::to_string(c.blue) + ")";
}
