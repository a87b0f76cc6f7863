// SPDX-License-Identifier: GPL-2.0-or-later
#include "tiff_filter.h"

#include <vector>

#include "host/preview_filters.h"
#include "info_answer.h"
#include "tiff_file.h"

namespace {

// Answers the info, import and release calls for TIFF files. Info and Import each open the file
// anew and read its layout through ReadLayout, so neither depends on the other having run. Info
// fills the record and attaches a palette if there is one; Import decodes the picture to RGB and
// hands it to the shared picture store. Palettes stay owned by the filter's map until Release or a
// later Info on the same record frees them.
constexpr double kCentimetresPerInch = 2.54;

// The defaults stand for absent tags; photometric 0 is not the palette value, so a file without
// that tag gets no palette.
struct TiffLayout {
  uint32_t width = 0, height = 0;
  uint16_t bitsPerSample = 1, samplesPerPixel = 1, photometric = 0;
};

// False also for a compression this libtiff cannot decode.
bool ReadLayout(TIFF* tiff, TiffLayout* layout) {
  // Width and height have no default, so a file lacking either is refused.
  if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &layout->width) ||
      !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &layout->height))
    return false;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &layout->bitsPerSample);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &layout->samplesPerPixel);
  TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &layout->photometric);
  uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
  if (!TIFFIsCODECConfigured(compression)) return false;
  // Multiplied in 64 bits, as 65535 * 65535 overflows an int; the limit below lets Info repeat the
  // product as an int.
  int64_t bits = int64_t{layout->bitsPerSample} * layout->samplesPerPixel;
  return layout->width >= 1 && layout->width <= INT32_MAX && layout->height >= 1 &&
         layout->height <= INT32_MAX && bits >= 1 && bits <= INT32_MAX;
}

// The tag's resolution in dots per kilometre; 0 when the file has none.
int32_t Resolution(TIFF* tiff, uint32_t tag) {
  float value;
  uint16_t unit = RESUNIT_INCH;
  if (!TIFFGetField(tiff, tag, &value)) return 0;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
  if (unit == RESUNIT_INCH) return DotsPerKilometre(value);
  // DotsPerKilometre is given dots per inch: 100 per centimetre becomes 254. A file with no
  // absolute unit falls through to 0.
  if (unit == RESUNIT_CENTIMETER) return DotsPerKilometre(value * kCentimetresPerInch);
  return 0;
}

// A palette image's colour map, 16 bits per component, as 8-bit entries.
std::unique_ptr<uint8_t[]> ReadPalette(TIFF* tiff, const TiffLayout& layout, int32_t* entries) {
  // These arrays belong to the open TIFF and go when it is closed, so the entries are copied.
  uint16_t *red, *green, *blue;
  if (layout.photometric != PHOTOMETRIC_PALETTE || layout.samplesPerPixel != 1 ||
      layout.bitsPerSample > 8 || !TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue))
    return nullptr;
  *entries = 1 << layout.bitsPerSample;
  // 4 bits per sample make 16 entries and 48 bytes.
  auto palette = std::make_unique<uint8_t[]>(3 * size_t(*entries));
  for (int32_t i = 0; i < *entries; ++i) {
    // Keeps the high byte: 0xFFFF becomes 255, 0x80FF becomes 128.
    palette[3 * i] = uint8_t(red[i] >> 8);
    palette[3 * i + 1] = uint8_t(green[i] >> 8);
    palette[3 * i + 2] = uint8_t(blue[i] >> 8);
  }
  return palette;
}

}  // namespace

int TiffFilter::Info(FilterRecord& record) {
  TiffFile tiff = OpenTiff(record.filePath);
  TiffLayout layout;
  if (!tiff || !ReadLayout(tiff.get(), &layout)) return 0;
  PictureInfo info;
  info.width = int32_t(layout.width);
  info.height = int32_t(layout.height);
  info.bitsPerPixel = int32_t(layout.bitsPerSample * layout.samplesPerPixel);
  info.xResolution = Resolution(tiff.get(), TIFFTAG_XRESOLUTION);
  info.yResolution = Resolution(tiff.get(), TIFFTAG_YRESOLUTION);
  int32_t entries = 0;
  std::unique_ptr<uint8_t[]> palette = ReadPalette(tiff.get(), layout, &entries);
  SetInfoAnswer(record, info);
  AttachPalette(record, std::move(palette), entries);
  return 1;
}

int TiffFilter::Import(FilterRecord& record) {
  TiffFile tiff = OpenTiff(record.filePath);
  TiffLayout layout;
  if (!tiff || !ReadLayout(tiff.get(), &layout)) return 0;
  // Comes before the raster is allocated, so that the file's claimed size alone cannot ask for the
  // memory.
  if (!PictureFits(layout.width, layout.height)) return 0;
  std::vector<uint32_t> raster(size_t(layout.width) * layout.height);
  // Stops at the first strip or tile that does not decode: a picture with
  // holes where the data was bad is no picture of the file.
  constexpr int kStopOnError = 1;
  // TOPLEFT puts the top row first in the raster, where libtiff's default puts the bottom one
  // first.
  if (!TIFFReadRGBAImageOriented(tiff.get(), layout.width, layout.height, raster.data(),
                                 ORIENTATION_TOPLEFT, kStopOnError))
    return 0;
  RgbImage picture;
  picture.width = int32_t(layout.width);
  picture.height = int32_t(layout.height);
  picture.pixels.resize(raster.size() * 3);
  // Each raster value packs four components; alpha is dropped.
  for (size_t i = 0; i < raster.size(); ++i) {
    picture.pixels[3 * i] = uint8_t(TIFFGetR(raster[i]));
    picture.pixels[3 * i + 1] = uint8_t(TIFFGetG(raster[i]));
    picture.pixels[3 * i + 2] = uint8_t(TIFFGetB(raster[i]));
  }
  record.importResult = pictures_.Add(std::move(picture));
  return 1;
}

int TiffFilter::Release(FilterRecord& record) {
  FreePalette(record);
  pictures_.ReleaseResult(record);
  return 1;
}

// A palette this filter attached earlier to the record is replaced; the
// field is never freed unless this filter set it.
void TiffFilter::AttachPalette(FilterRecord& record, std::unique_ptr<uint8_t[]> palette,
                               int32_t entries) {
  // Must run before paletteSize is set, because it zeroes that field when it frees an earlier
  // palette.
  FreePalette(record);
  record.paletteSize = palette ? entries : 0;
  if (!palette) return;
  // The record gets a bare pointer while the map keeps ownership under the same address, by which
  // FreePalette later knows it.
  record.palette = palette.get();
  palettes_[palette.get()] = std::move(palette);
}

void TiffFilter::FreePalette(FilterRecord& record) {
  // A null pointer or a palette set by someone else is not in the map, and the record is left as
  // it is.
  auto found = palettes_.find(record.palette);
  if (found == palettes_.end()) return;
  palettes_.erase(found);
  record.palette = nullptr;
  record.paletteSize = 0;
}

std::unique_ptr<HostFilter> NewTiffFilter(PictureStore& pictures) {
  return std::make_unique<TiffFilter>(pictures);
}
