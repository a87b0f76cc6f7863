// SPDX-License-Identifier: GPL-2.0-or-later
#include "pdf_fixtures.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <vector>

#include "jpeg_data.h"

namespace {

// Smooth colours with a little grain, every pixel different from the next.
void DrawPhoto(cairo_t* cr, int side, bool jpeg) {
  cairo_surface_t* photo = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
  unsigned char* data = cairo_image_surface_get_data(photo);
  // Rows may be padded, so they are found by the stride in bytes and not by the width.
  const int stride = cairo_image_surface_get_stride(photo);
  // A fixed start value gives the same picture on each run.
  uint32_t grain = 12345;
  for (int y = 0; y < side; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < side; ++x) {
      grain = grain * 1103515245u + 12345u;
      // The top four bits, so the grain lies between 0 and 15.
      const uint32_t noise = grain >> 28;
      // The masks keep a sum above 255 out of the neighbouring channel: with side 100, x = 99
      // gives 252, and grain 15 makes 267, which wraps to 11.
      row[x] = ((x * 255 / side + noise) & 255) << 16 | ((y * 255 / side + noise) & 255) << 8 |
               (((x + y) * 127 / side) & 255);
    }
  }
  // The pixels were written directly, so cairo has to be told that they changed.
  cairo_surface_mark_dirty(photo);
  if (jpeg) {
    EXPECT_TRUE(AttachJpegData(photo));
  }
  cairo_save(cr);
  cairo_translate(cr, 72, 72);
  // The photo covers 300 points whatever its pixel count: at 600 pixels each is half a point. The
  // save and restore keep this scale away from the text drawn later.
  cairo_scale(cr, 300.0 / side, 300.0 / side);
  cairo_set_source_surface(cr, photo, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(photo);
}

}  // namespace

void WriteCairoPdf(const std::string& path, const std::vector<CairoPage>& pages) {
  // The list must not be empty, since the first page supplies the starting size.
  cairo_surface_t* surface =
      cairo_pdf_surface_create(path.c_str(), pages.front().width, pages.front().height);
  cairo_t* cr = cairo_create(surface);
  for (const CairoPage& page : pages) {
    // The size has to be set before anything is drawn on the page.
    cairo_pdf_surface_set_size(surface, page.width, page.height);
    if (page.squareSide > 0) {
      cairo_set_source_rgb(cr, 1, 0, 0);
      cairo_rectangle(cr, page.squareX, page.squareY, page.squareSide, page.squareSide);
      cairo_fill(cr);
    }
    if (page.photoSide > 0) DrawPhoto(cr, page.photoSide, page.photoJpeg);
    for (const TextRun& run : page.texts) {
      cairo_select_font_face(cr, run.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                             CAIRO_FONT_WEIGHT_NORMAL);
      cairo_set_font_size(cr, run.size);
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_move_to(cr, run.x, run.y);
      cairo_show_text(cr, run.utf8.c_str());
    }
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  // Finishing writes out the rest of the file, so the status is checked only after it.
  cairo_surface_finish(surface);
  EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << path;
  cairo_surface_destroy(surface);
}

void QpdfRotate(const std::string& in, const std::string& out, int degrees) {
  // A sign makes qpdf turn relative to the page's present rotation. Negative numbers bring their
  // own: 90 gives --rotate=+90 and -90 gives --rotate=-90.
  const std::string angle = (degrees >= 0 ? "--rotate=+" : "--rotate=") + std::to_string(degrees);
  ProgramRun qpdf = RunProgram("qpdf", {angle, in, out});
  EXPECT_EQ(qpdf.exitCode, 0) << "qpdf " << angle << "\n" << qpdf.err;
}

void QpdfEncrypt(const std::string& in, const std::string& out, const std::string& userPassword,
                 const std::string& ownerPassword, bool allowPrint, int bits) {
  std::vector<std::string> argv;
  // qpdf refuses to write 40-bit encryption without this option.
  if (bits == 40) argv.push_back("--allow-weak-crypto");
  // The order is fixed: user password, owner password and key length follow --encrypt directly.
  for (const std::string& arg :
       {std::string("--encrypt"), userPassword, ownerPassword, std::to_string(bits)}) {
    argv.push_back(arg);
  }
  // At 128 bits qpdf uses RC4 unless AES is asked for; at 256 bits it is AES anyway.
  if (bits == 128) argv.push_back("--use-aes=y");
  if (!allowPrint) argv.push_back("--print=none");
  // The bare -- ends the encryption options, so the file names must come after it.
  for (const std::string& arg : {std::string("--"), in, out}) argv.push_back(arg);
  ProgramRun qpdf = RunProgram("qpdf", argv);
  EXPECT_EQ(qpdf.exitCode, 0) << "qpdf --encrypt\n" << qpdf.err;
}
