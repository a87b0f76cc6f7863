// SPDX-License-Identifier: GPL-2.0-or-later
#include "pdf_inputs.h"

#include <cairo-pdf.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "jpeg_data.h"

namespace {

// A small generator, so that every run draws the same pages.
struct Random {
  // Unsigned, so the arithmetic in Next wraps modulo 2^32 and one seed gives one fixed sequence.
  uint32_t state;
  // Returns a value in [0, 1): the 24 bits left after the shift are divided by 2^24, so 1 itself
  // is never reached. From state 1 the new state is 1015568748, shifted 3967065, and the result
  // about 0.236.
  double Next() {
    state = state * 1664525u + 1013904223u;
    return double(state >> 8) / double(1u << 24);
  }
};

// DrawText multiplies by the literal 12 to pick an index, so the number of words and that factor
// must change together.
const char* const kWords[] = {"filter", "import", "page",  "raster", "preview", "host",
                              "record", "stream", "pixel", "frame",  "colour",  "vector"};

// Baselines run from y = 60 in steps of 11 while below 802, which makes 68 lines, the last at 797.
// A line stops growing once it has 100 characters.
void DrawText(cairo_t* cr, Random* random) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 9);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  for (double y = 60; y < kA4Height - 40; y += 11) {
    std::string line;
    while (line.size() < 100) line += std::string(kWords[int(random->Next() * 12)]) + " ";
    cairo_move_to(cr, 40, y);
    cairo_show_text(cr, line.c_str());
  }
}

// Of the 400 curves every fourth is closed and filled, the other 300 are stroked. Fill and stroke
// both clear the path, so no curve carries over into the next.
void DrawArt(cairo_t* cr, Random* random, bool translucent) {
  const double alpha = translucent ? 0.6 : 1;
  for (int k = 0; k < 400; ++k) {
    cairo_set_source_rgba(cr, random->Next(), random->Next(), random->Next(), alpha);
    cairo_set_line_width(cr, 0.5 + 3 * random->Next());
    cairo_move_to(cr, random->Next() * kA4Width, random->Next() * kA4Height);
    cairo_curve_to(cr, random->Next() * kA4Width, random->Next() * kA4Height,
                   random->Next() * kA4Width, random->Next() * kA4Height, random->Next() * kA4Width,
                   random->Next() * kA4Height);
    if (k % 4 == 0) {
      cairo_close_path(cr);
      cairo_fill(cr);
    } else {
      cairo_stroke(cr);
    }
  }
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, kA4Width, 0);
  cairo_pattern_add_color_stop_rgba(gradient, 0, 0.9, 0.2, 0.1, alpha);
  cairo_pattern_add_color_stop_rgba(gradient, 1, 0.1, 0.3, 0.9, alpha);
  cairo_set_source(cr, gradient);
  cairo_rectangle(cr, 40, 20, kA4Width - 80, 30);
  cairo_fill(cr);
  // The context holds its own reference, so the gradient stays its source after this. DrawText
  // therefore has to set its own colour.
  cairo_pattern_destroy(gradient);
}

// Smooth shapes with some grain, so that the image compresses about as a
// photograph does.
cairo_surface_t* PhotoImage(int width, int height) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  unsigned char* data = cairo_image_surface_get_data(image);
  int stride = cairo_image_surface_get_stride(image);
  Random grain{7};
  for (int y = 0; y < height; ++y) {
    // Rows are stride bytes apart, which may be more than 4 * width. The offset is computed in
    // size_t so that it cannot overflow an int.
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      double u = double(x) / width;
      double v = double(y) / height;
      // One noise value of 0 to 23 goes to all three channels, so the grain varies brightness. The
      // largest channel value is 120 + 100 + 23 = 243 and the smallest 20, so the masks below cut
      // nothing off.
      int noise = int(grain.Next() * 24);
      int r = int(120 + 100 * sin(6 * u + 2 * v)) + noise;
      int g = int(110 + 90 * sin(4 * v - 3 * u)) + noise;
      int b = int(100 + 80 * cos(5 * u * v + 1)) + noise;
      row[x] = uint32_t(r & 255) << 16 | uint32_t(g & 255) << 8 | uint32_t(b & 255);
    }
  }
  // Cairo has to be told of pixels written past its drawing calls.
  cairo_surface_mark_dirty(image);
  return image;
}

// Finishing the surface writes out the rest of the PDF, so the status is read after that, to
// include write errors, and before the surface is released.
bool Finish(cairo_t* cr, cairo_surface_t* surface) {
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

bool WriteTextAndArtPdf(const std::string& path, int pages, bool translucent) {
  cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kA4Width, kA4Height);
  cairo_t* cr = cairo_create(surface);
  // One generator serves all pages, so the pages differ from each other while the document stays
  // the same from run to run.
  Random random{1};
  for (int page = 0; page < pages; ++page) {
    DrawArt(cr, &random, translucent);
    DrawText(cr, &random);
    cairo_show_page(cr);
  }
  return Finish(cr, surface);
}

bool WriteLargeArtPdf(const std::string& path, double side) {
  cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), side, side);
  cairo_t* cr = cairo_create(surface);
  Random random{1};
  // The two factors differ because the page is square: for a side of 14400 they are about 24.2 and
  // 17.1, so the A4 drawing is stretched.
  cairo_scale(cr, side / kA4Width, side / kA4Height);
  DrawArt(cr, &random, false);
  DrawText(cr, &random);
  cairo_show_page(cr);
  return Finish(cr, surface);
}

bool WritePhotoPdf(const std::string& path, int width, int height, bool jpeg) {
  cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kA4Width, kA4Height);
  cairo_t* cr = cairo_create(surface);
  cairo_surface_t* photo = PhotoImage(width, height);
  if (jpeg && !AttachJpegData(photo)) {
    cairo_surface_destroy(photo);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return false;
  }
  // One image pixel becomes one user unit: an image 1190 pixels wide is scaled by 0.5 to fill 595
  // points.
  cairo_scale(cr, kA4Width / width, kA4Height / height);
  cairo_set_source_surface(cr, photo, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(photo);
  cairo_show_page(cr);
  return Finish(cr, surface);
}
