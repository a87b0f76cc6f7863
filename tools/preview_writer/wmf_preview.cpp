// SPDX-License-Identifier: GPL-2.0-or-later
#include "wmf_preview.h"

#include <math.h>

#include <algorithm>
#include <initializer_list>

namespace {

// The sides are stored in 16-bit fields, and this is the largest signed 16-bit value. It also
// keeps the largest 24-bit bitmap, 98304 * 32767 bytes, within the 32-bit size fields.
constexpr int32_t kMaxSide = 32767;
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr uint16_t kSetWindowOrg = 0x020B;
constexpr uint16_t kSetWindowExt = 0x020C;
constexpr uint16_t kStretchDib = 0x0F43;
constexpr uint32_t kSourceCopy = 0x00CC0020;

class LeWriter {
 public:
  void U16(uint32_t value) {
    bytes.push_back(uint8_t(value));
    bytes.push_back(uint8_t(value >> 8));
  }
  void U32(uint32_t value) {
    U16(value & 0xFFFF);
    U16(value >> 16);
  }
  void Append(const std::vector<uint8_t>& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
  }
  std::vector<uint8_t> bytes;
};

// The 22-byte header: key, no handle, bounds, units per inch, a reserved
// word, then the XOR of the ten words before the checksum.
std::vector<uint8_t> PlaceableHeader(int32_t width, int32_t height, uint16_t unitsPerInch) {
  LeWriter header;
  header.U32(kPlaceableKey);
  header.U16(0);
  for (uint32_t v : {0u, 0u, uint32_t(width), uint32_t(height)}) header.U16(v);
  header.U16(unitsPerInch);
  header.U32(0);
  uint16_t checksum = 0;
  for (size_t i = 0; i < 20; i += 2)
    checksum ^= uint16_t(header.bytes[i] | header.bytes[i + 1] << 8);
  header.U16(checksum);
  return header.bytes;
}

// Adding 127 before the division rounds to nearest: colorant 55 with black 155 gives (200 * 100 +
// 127) / 255 = 78.
uint8_t Ink(uint8_t colorant, uint8_t black) {
  return uint8_t(((255 - colorant) * (255 - black) + 127) / 255);
}

// Blue, green, red of pixel x of a 24- or 32-bit row.
void Bgr(const EpsImage& image, const uint8_t* row, int32_t x, uint8_t* out) {
  if (image.BitsPerPixel() == 24) {
    const uint8_t* p = row + 3 * x;
    out[0] = p[2], out[1] = p[1], out[2] = p[0];
    return;
  }
  const uint8_t* p = row + 4 * x;
  out[0] = Ink(p[2], p[3]), out[1] = Ink(p[1], p[3]), out[2] = Ink(p[0], p[3]);
}

// The info header, the colour table (black and white, or 256 greys) and the
// rows bottom up, each padded to four bytes.
std::vector<uint8_t> Bitmap(const EpsImage& image) {
  uint16_t bits = uint16_t(image.BitsPerPixel() <= 8 ? image.BitsPerPixel() : 24);
  uint32_t colours = bits == 1 ? 2 : bits == 8 ? 256 : 0;
  // Rounds the row's bits up to whole 32-bit words: 10 pixels of 24 bits are 240 bits, so 8 words
  // or 32 bytes, the last 2 being padding.
  size_t stride = (size_t(image.width) * bits + 31) / 32 * 4;
  LeWriter dib;
  dib.U32(40);
  dib.U32(uint32_t(image.width));
  dib.U32(uint32_t(image.height));
  dib.U16(1);
  dib.U16(bits);
  for (uint32_t v : {0u, uint32_t(stride * image.height), 0u, 0u, colours, 0u}) dib.U32(v);
  for (uint32_t i = 0; i < colours; ++i) {
    uint8_t grey = uint8_t(i * 255 / (colours - 1));
    dib.bytes.insert(dib.bytes.end(), {grey, grey, grey, 0});
  }
  for (int32_t y = image.height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(stride, 0);
    if (bits == 24) {
      for (int32_t x = 0; x < image.width; ++x) Bgr(image, image.Row(y), x, &row[3 * x]);
    } else {
      // Needs RowBytes() to be no more than stride, as the row buffer does not grow.
      std::copy(image.Row(y), image.Row(y) + image.RowBytes(), row.begin());
    }
    dib.Append(row);
  }
  return dib.bytes;
}

// The 3 words are the 32-bit size and the function number. Halving loses nothing because the
// bitmap's length is a multiple of four.
uint32_t RecordWords(size_t params, const std::vector<uint8_t>& data) {
  return uint32_t(3 + params + data.size() / 2);
}

void Record(LeWriter* records, uint16_t function, std::initializer_list<uint16_t> params,
            const std::vector<uint8_t>& data = {}) {
  records->U32(RecordWords(params.size(), data));
  records->U16(function);
  for (uint16_t param : params) records->U16(param);
  records->Append(data);
}

// Parameters in the record's order: raster operation, colour use, then the
// source and destination rectangles from the last coordinate to the first.
std::vector<uint8_t> Records(const EpsImage& image, const std::vector<uint8_t>& bitmap) {
  uint16_t w = uint16_t(image.width), h = uint16_t(image.height);
  LeWriter records;
  Record(&records, kSetWindowOrg, {0, 0});
  Record(&records, kSetWindowExt, {h, w});
  Record(&records, kStretchDib,
         {uint16_t(kSourceCopy & 0xFFFF), uint16_t(kSourceCopy >> 16), 0, h, w, 0, 0, h, w, 0, 0},
         bitmap);
  // A bare record of 3 words with function 0 ends the metafile.
  Record(&records, 0, {});
  return records.bytes;
}

// Type 1 (in memory), 9 header words, version 3; sizes in 16-bit words.
std::vector<uint8_t> MetaHeader(const std::vector<uint8_t>& records, uint32_t largestRecord) {
  LeWriter header;
  header.U16(1);
  header.U16(9);
  header.U16(0x0300);
  header.U32(uint32_t(9 + records.size() / 2));
  header.U16(0);
  header.U32(largestRecord);
  header.U16(0);
  return header.bytes;
}

}  // namespace

std::vector<uint8_t> WriteWmfPreview(const EpsImage& image, double dpi) {
  if (image.width < 1 || image.height < 1 || image.width > kMaxSide || image.height > kMaxSide)
    return {};
  int32_t depth = image.BitsPerPixel();
  if (depth != 1 && depth != 8 && depth != 24 && depth != 32) return {};
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (!(dpi >= 1 && dpi <= 65535)) return {};
  std::vector<uint8_t> bitmap = Bitmap(image);
  std::vector<uint8_t> records = Records(image, bitmap);
  LeWriter file;
  file.Append(PlaceableHeader(image.width, image.height, uint16_t(lround(dpi))));
  // The bitmap record is the largest, as the others take 5 words or fewer. The 11 must match the
  // number of parameters Records gives it.
  file.Append(MetaHeader(records, RecordWords(11, bitmap)));
  file.Append(records);
  return file.bytes;
}
