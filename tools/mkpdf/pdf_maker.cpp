// SPDX-License-Identifier: GPL-2.0-or-later
#include "pdf_maker.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <string>

// Draws test pages with cairo and streams them to a file. WriteTestPdf opens the file and calls
// DrawPage for each page, which layers the quadrants, the optional photo and the optional name.
// PatternColorOf supplies the colours for the drawing and can be called with the same arguments to
// learn what a page should show.
PatternColor PatternColorOf(int pageIndex, PdfQuadrant quadrant) {
  switch (quadrant) {
    case TopLeft:
      return {255, 0, 0};
    case TopRight:
      return {0, 255, 0};
    case BottomLeft:
      return {0, 0, 255};
    case BottomRight:
      break;
  }
  // Page index 3 gives 96, 159, 128. The colours repeat after 8 pages.
  uint8_t mark = static_cast<uint8_t>(32 * (pageIndex % 8));
  return {mark, static_cast<uint8_t>(255 - mark), 128};
}

namespace {

// Cairo's y grows downwards, so the bottom quadrants start at half the height.
void FillQuadrant(cairo_t* cr, const PdfPageSize& size, int pageIndex, PdfQuadrant quadrant) {
  PatternColor color = PatternColorOf(pageIndex, quadrant);
  double halfWidth = size.width / 2, halfHeight = size.height / 2;
  double x = (quadrant == TopRight || quadrant == BottomRight) ? halfWidth : 0;
  double y = (quadrant == BottomLeft || quadrant == BottomRight) ? halfHeight : 0;
  cairo_set_source_rgb(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0);
  cairo_rectangle(cr, x, y, halfWidth, halfHeight);
  cairo_fill(cr);
}

void DrawPageName(cairo_t* cr, const PdfPageSize& size, int pageIndex) {
  std::string text = "Page " + std::to_string(pageIndex + 1);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size.height / 20);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_set_source_rgb(cr, 1, 1, 1);
  // Centres the inked box of the text; the bearings are subtracted because it does not start at
  // the pen position.
  cairo_move_to(cr, (size.width - extents.width) / 2 - extents.x_bearing,
                (size.height - extents.height) / 2 - extents.y_bearing);
  cairo_show_text(cr, text.c_str());
}

void DrawPhoto(cairo_t* cr, const PdfPageSize& size) {
  const int width = 1000, height = 800;
  cairo_surface_t* photo = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  unsigned char* data = cairo_image_surface_get_data(photo);
  // A fixed seed makes the grain the same on every run.
  uint32_t grain = 17;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(photo));
    for (int x = 0; x < width; ++x) {
      grain = grain * 1103515245u + 12345u;
      // The top four bits give a noise of 0 to 15, added to the ramps in all three channels.
      const uint32_t noise = grain >> 28;
      row[x] = (x / 4 + noise) << 16 | (y / 4 + noise) << 8 | ((x + y) / 8 + noise);
    }
  }
  // Cairo must be told that the pixels were changed directly.
  cairo_surface_mark_dirty(photo);
  cairo_save(cr);
  // Shrinks the photo onto the top left quadrant: on a 612 by 792 page the factors are 0.306 and
  // 0.495. The restore below brings points back for the page name.
  cairo_scale(cr, size.width / 2 / width, size.height / 2 / height);
  cairo_set_source_surface(cr, photo, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(photo);
}

// Later layers cover earlier ones, so the name comes last.
void DrawPage(cairo_t* cr, const PdfPageSize& size, int pageIndex, const PdfOptions& options) {
  for (PdfQuadrant quadrant : {TopLeft, TopRight, BottomLeft, BottomRight})
    FillQuadrant(cr, size, pageIndex, quadrant);
  if (options.withPhoto) DrawPhoto(cr, size);
  if (options.withText) DrawPageName(cr, size, pageIndex);
  cairo_show_page(cr);
}

// A short write becomes a cairo error, which WriteTestPdf later finds in the surface's status.
cairo_status_t WriteToFile(void* file, const unsigned char* bytes, unsigned int length) {
  return fwrite(bytes, 1, length, static_cast<FILE*>(file)) == length ? CAIRO_STATUS_SUCCESS
                                                                      : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

// The file is opened here, not by cairo, which takes a path on Windows as
// UTF-8 where the system's calls take the ANSI code page.
bool WriteTestPdf(const std::string& path, const PdfOptions& options, std::string* error) {
  if (options.pages.empty()) {
    *error = "a PDF needs at least one page";
    return false;
  }
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) {
    *error = strerror(errno);
    return false;
  }
  const PdfPageSize& first = options.pages.front();
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(WriteToFile, file, first.width, first.height);
  cairo_t* cr = cairo_create(surface);
  for (size_t i = 0; i < options.pages.size(); ++i) {
    const PdfPageSize& size = options.pages[i];
    // Must come before any drawing on the page it applies to.
    cairo_pdf_surface_set_size(surface, size.width, size.height);
    DrawPage(cr, size, static_cast<int>(i), options);
  }
  cairo_destroy(cr);
  // Finishing writes the remaining output through WriteToFile, so the file must still be open, and
  // the status is read only afterwards.
  cairo_surface_finish(surface);
  cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  // Closing flushes buffered bytes and can fail too; an earlier cairo error is kept.
  if (fclose(file) != 0 && status == CAIRO_STATUS_SUCCESS) status = CAIRO_STATUS_WRITE_ERROR;
  if (status != CAIRO_STATUS_SUCCESS) {
    *error = cairo_status_to_string(status);
    return false;
  }
  return true;
}
