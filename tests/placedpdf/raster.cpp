// SPDX-License-Identifier: GPL-2.0-or-later
#include "raster.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <poppler.h>
#include <stdlib.h>

#include "library_test.h"

// Each row takes 3 bytes a pixel, rounded up to a multiple of 4: a width of 5 gives 15 bytes of
// pixels in a row of 16, a width of 4 exactly 12. The initializers rely on the members'
// declaration order, since bytes_ is sized from rowBytes_. The loops skip the padding, which stays
// 0; the defaulted equality compares it along with the pixels.
Raster::Raster(int width, int height, Rgb fill)
    : width_(width),
      height_(height),
      rowBytes_((3 * width + 3) & ~3),
      bytes_(static_cast<size_t>(rowBytes_) * height, 0) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &bytes_[y * rowBytes_ + 3 * x];
      p[0] = fill.red;
      p[1] = fill.green;
      p[2] = fill.blue;
    }
  }
}

// Nothing checks the range: x must lie in 0 to width - 1 and y in 0 to height - 1, or the read
// lands in padding, another row or outside the buffer.
Rgb Raster::At(int x, int y) const {
  const uint8_t* p = &bytes_[y * rowBytes_ + 3 * x];
  return {p[0], p[1], p[2]};
}

// The offsets h and v are scaled with the other four entries, so the page's origin moves in step
// with its size.
PdfFixedMatrix Scaled(const PdfFixedMatrix& m, PdfFixed factor) {
  return {FixedMul(m.a, factor), FixedMul(m.b, factor), FixedMul(m.c, factor),
          FixedMul(m.d, factor), FixedMul(m.h, factor), FixedMul(m.v, factor)};
}

// The record borrows the raster's buffer, so the raster must outlive every device made from it.
// Width and height are narrowed to 16 bits and have to stay within 32767.
PdfRasterDeviceRecord RecordFor(Raster* raster) {
  PdfRasterDeviceRecord record{};
  record.width = static_cast<int16_t>(raster->Width());
  record.height = static_cast<int16_t>(raster->Height());
  record.pixels = raster->Bytes();
  record.rowBytes = raster->RowBytes();
  record.colorModel = PdfColorModelRgb;
  record.bitsPerPixel = 24;
  return record;
}

int32_t DrawThroughLibrary(PdfPage page, const PdfFixedMatrix& matrix, Raster* raster) {
  const PdfRasterDeviceRecord record = RecordFor(raster);
  // Both handles live outside the frame so that the cleanup below can reach whatever was created
  // before an error.
  PdfRasterDevice device = nullptr;
  PdfPort port = nullptr;
  const int32_t error = InFrame([&] {
    device = AGMNewRasterDev(nullptr, &record, nullptr);
    port = AGMNewRasterPort(nullptr, nullptr, nullptr, device);
    // Raising here turns a missing port into the frame's error and skips the drawing.
    if (!port) ASRaise(PdfErrGeneral);
    AGMConcat(port, &matrix, nullptr);
    PDPageDrawContents(page, port, nullptr, 6, nullptr, nullptr, nullptr, nullptr);
  });
  // The port goes before the device it draws on. This second frame also runs after a failed
  // drawing, and its own error fails the test without replacing the one returned.
  EXPECT_EQ(InFrame([&] {
              AGMDeletePort(port);
              AGMDeleteRasterDev(device);
            }),
            0);
  return error;
}

// The scale is applied as pixels per point: at 2, a page 612 points wide needs a width of 1224.
// The index counts from 0.
Raster DrawWithPoppler(const std::string& file, int index, double scale, int width, int height) {
  Raster raster(width, height, {255, 255, 255});
  // g_filename_to_uri accepts absolute paths only. The path comes from malloc and the URI from
  // GLib, hence free for one and g_free for the other.
  char* absolute = realpath(file.c_str(), nullptr);
  gchar* uri = g_filename_to_uri(absolute, nullptr, nullptr);
  free(absolute);
  PopplerDocument* document = poppler_document_new_from_file(uri, nullptr, nullptr);
  g_free(uri);
  EXPECT_NE(document, nullptr) << file;
  // EXPECT_NE records the failure but does not stop, so a file that cannot be opened yields the
  // plain white raster.
  if (!document) return raster;
  PopplerPage* page = poppler_document_get_page(document, index);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  // A new RGB24 surface starts out black and the page's drawing brings no paper of its own, so
  // white is painted first, before the scale applies.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, scale, scale);
  poppler_page_render(page, cr);
  cairo_destroy(cr);
  // Cairo requires a flush before the pixels are read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // The stride is in bytes and chosen by cairo, so the row is found on the byte pointer before
    // the cast to 32-bit pixels.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    uint8_t* out = raster.Bytes() + y * raster.RowBytes();
    for (int x = 0; x < width; ++x) {
      // A pixel is one native 32-bit value with red in bits 16 to 23, so shifts work in either
      // byte order: 0x00FF8040 becomes 255, 128, 64.
      out[3 * x] = static_cast<uint8_t>(row[x] >> 16);
      out[3 * x + 1] = static_cast<uint8_t>(row[x] >> 8);
      out[3 * x + 2] = static_cast<uint8_t>(row[x]);
    }
  }
  cairo_surface_destroy(surface);
  g_object_unref(page);
  g_object_unref(document);
  return raster;
}

int CountDifferent(const Raster& a, const Raster& b, int tolerance) {
  // Rasters of different sizes count as wholly different, by the pixels of the first one.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height();
  int count = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const Rgb p = a.At(x, y), q = b.At(x, y);
      // A pixel counts once however many channels are off, and a difference equal to the tolerance
      // still passes.
      if (abs(p.red - q.red) > tolerance || abs(p.green - q.green) > tolerance ||
          abs(p.blue - q.blue) > tolerance) {
        ++count;
      }
    }
  }
  return count;
}

double MeanDifference(const Raster& a, const Raster& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return 255;
  double sum = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const Rgb p = a.At(x, y), q = b.At(x, y);
      sum += abs(p.red - q.red) + abs(p.green - q.green) + abs(p.blue - q.blue);
    }
  }
  // The sum is spread over all three channels: two pixels with one red value off by 30 give 30 / 6
  // = 5.
  return sum / (3.0 * a.Width() * a.Height());
}
