// SPDX-License-Identifier: GPL-2.0-or-later
#include "tiff_preview.h"

#include <stdio.h>
#include <string.h>
#include <tiffio.h>

namespace {

// The file libtiff writes, in memory.
struct MemoryFile {
  std::vector<uint8_t> bytes;
  // May lie past the end of bytes after a seek: a read there returns 0, and a write first fills
  // the gap with zeros.
  uint64_t position = 0;
};

MemoryFile& FileOf(thandle_t handle) { return *static_cast<MemoryFile*>(handle); }

tmsize_t ReadMemory(thandle_t handle, void* out, tmsize_t count) {
  MemoryFile& file = FileOf(handle);
  // Checked before the subtraction below, which is unsigned and would wrap to a huge count if
  // position were past the end.
  if (count < 0 || file.position >= file.bytes.size()) return 0;
  uint64_t available = file.bytes.size() - file.position;
  // A read over the end is cut short: with 10 bytes, position 8 and count 4, it copies 2 and
  // returns 2.
  uint64_t n = uint64_t(count) < available ? uint64_t(count) : available;
  memcpy(out, file.bytes.data() + file.position, size_t(n));
  file.position += n;
  return tmsize_t(n);
}

tmsize_t WriteMemory(thandle_t handle, void* data, tmsize_t count) {
  MemoryFile& file = FileOf(handle);
  if (count < 0) return 0;
  uint64_t end = file.position + uint64_t(count);
  // Grows, never shrinks: libtiff seeks back to patch offsets already written, and the bytes after
  // the patch must stay.
  if (end > file.bytes.size()) file.bytes.resize(size_t(end));
  memcpy(file.bytes.data() + file.position, data, size_t(count));
  file.position = end;
  return count;
}

toff_t SeekMemory(thandle_t handle, toff_t offset, int whence) {
  MemoryFile& file = FileOf(handle);
  // toff_t is unsigned, so a negative offset arrives wrapped, and the addition wraps it back to
  // the right position.
  if (whence == SEEK_CUR) offset += file.position;
  if (whence == SEEK_END) offset += file.bytes.size();
  file.position = offset;
  return offset;
}

// Nothing to free: the MemoryFile belongs to WriteTiffPreview, which reads its bytes after the
// close.
int CloseMemory(thandle_t) { return 0; }
toff_t SizeOfMemory(thandle_t handle) { return FileOf(handle).bytes.size(); }
// Returning 0 declines the mapping, so libtiff goes through the read and seek callbacks.
int MapNothing(thandle_t, void**, toff_t*) { return 0; }
void UnmapNothing(thandle_t, void*, toff_t) {}

uint16_t Photometric(const EpsImage& image, bool palette) {
  if (image.BitsPerPixel() == 32) return PHOTOMETRIC_SEPARATED;
  if (image.BitsPerPixel() == 24) return PHOTOMETRIC_RGB;
  return palette ? PHOTOMETRIC_PALETTE : PHOTOMETRIC_MINISBLACK;
}

// 256 entries of 16 bits per component.
void SetColourMap(TIFF* tiff, const std::vector<uint8_t>& palette) {
  std::vector<uint16_t> red(256), green(256), blue(256);
  // An incomplete last entry is dropped: 7 bytes give two colours, and the other 254 stay black.
  for (size_t i = 0; i < 256 && 3 * i + 2 < palette.size(); ++i) {
    // Times 257 spreads 8 bits over the full 16-bit range: 255 becomes 65535 and 128 becomes
    // 32896.
    red[i] = uint16_t(palette[3 * i] * 257);
    green[i] = uint16_t(palette[3 * i + 1] * 257);
    blue[i] = uint16_t(palette[3 * i + 2] * 257);
  }
  TIFFSetField(tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
}

void SetTags(TIFF* tiff, const EpsImage& image, const TiffPreviewOptions& options) {
  bool palette = image.BitsPerPixel() == 8 && !options.palette.empty();
  // TIFFSetField is variadic and converts nothing, so the casts here must give the type libtiff
  // reads for each tag.
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(image.width));
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(image.height));
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(image.bits));
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(image.components));
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, Photometric(image, palette));
  if (image.BitsPerPixel() == 32) TIFFSetField(tiff, TIFFTAG_INKSET, INKSET_CMYK);
  // Must follow BITSPERSAMPLE, from which libtiff works out how many entries to copy.
  if (palette) SetColourMap(tiff, options.palette);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, options.compression);
  bool oneStrip = !options.rawStrip.empty();
  // WriteRawStrip fills strip 0 alone, so that strip has to span all rows. The default size
  // depends on the row size, hence on the tags set above.
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP,
               oneStrip ? uint32_t(image.height) : TIFFDefaultStripSize(tiff, 0));
  float resolution = float(options.perCentimetre ? options.dpi / 2.54 : options.dpi);
  TIFFSetField(tiff, TIFFTAG_XRESOLUTION, resolution);
  TIFFSetField(tiff, TIFFTAG_YRESOLUTION, resolution);
  TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT,
               options.perCentimetre ? RESUNIT_CENTIMETER : RESUNIT_INCH);
}

bool WriteRows(TIFF* tiff, const EpsImage& image) {
  std::vector<uint8_t> row(image.RowBytes());
  for (int32_t y = 0; y < image.height; ++y) {
    memcpy(row.data(), image.Row(y), row.size());
    if (TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) != 1) return false;
  }
  return true;
}

// A copy: libtiff takes the bytes through a pointer that is not const.
bool WriteRawStrip(TIFF* tiff, std::vector<uint8_t> strip) {
  tmsize_t size = tmsize_t(strip.size());
  return TIFFWriteRawStrip(tiff, 0, strip.data(), size) == size;
}

}  // namespace

std::vector<uint8_t> WriteTiffPreview(const EpsImage& image, const TiffPreviewOptions& options) {
  MemoryFile file;
  TIFF* tiff = TIFFClientOpen("preview", "w", &file, ReadMemory, WriteMemory, SeekMemory,
                              CloseMemory, SizeOfMemory, MapNothing, UnmapNothing);
  if (!tiff) return {};
  SetTags(tiff, image, options);
  bool written =
      options.rawStrip.empty() ? WriteRows(tiff, image) : WriteRawStrip(tiff, options.rawStrip);
  // TIFFClose returns no result, so flushing first is what brings a late write error to light.
  written = written && TIFFFlush(tiff) == 1;
  // Runs after a failure too, to release the handle, and may still call back into file.
  TIFFClose(tiff);
  return written ? file.bytes : std::vector<uint8_t>{};
}
