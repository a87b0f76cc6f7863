// Decoding of one stored row into the delivered layout.
#include <string.h>

#include "eps_filter.h"
#include "hex_decoder.h"
#include "rounding.h"

namespace {

// Planes are decoded through a buffer on the stack of this many bytes.
constexpr uint32_t kPlaneChunk = 4096;

}  // namespace

// Byte k of the plane goes to out[4k + plane].
bool CPEPSFilter::ReadPlane(uint8_t* out, uint32_t plane, uint32_t pixels) {
  uint8_t chunk[kPlaneChunk];
  for (uint32_t done = 0; done < pixels;) {
    uint32_t n = pixels - done < kPlaneChunk ? pixels - done : kPlaneChunk;
    if (!ReadHexBytes(chunk, n)) return false;
    ActiveHexKernels().interleavePlane(chunk, n, plane, out + 4 * done);
    done += n;
  }
  return true;
}

// Four planes of imageWidth bytes each; byte k of plane p goes to 4k + p.
bool CPEPSFilter::ReadPlanarRow(uint8_t* buffer, uint32_t count, uint32_t column) {
  uint32_t pixels = static_cast<uint32_t>(outWidth);
  if (pixels > count / 4) pixels = count / 4;
  for (uint32_t plane = 0; plane < 4; ++plane) {
    if (!SkipHexBytes(column) || !ReadPlane(buffer, plane, pixels) ||
        !SkipHexBytes(uint64_t(imageWidth) - column - pixels))
      return false;
  }
  return true;
}

// Byte j holds the stored pixels firstColumn + 8j onwards: with an unaligned
// first column each byte joins the low bits of one stored byte and the high
// bits of the next. Bits beyond the stored row are 0.
bool CPEPSFilter::ReadBitRow(uint8_t* buffer, uint32_t count, uint32_t shift, uint64_t* bytesRead) {
  uint64_t left = StoredRowBytes() - *bytesRead;
  uint32_t direct = left < count ? static_cast<uint32_t>(left) : count;
  if (!ReadHexBytes(buffer, direct)) return false;
  memset(buffer + direct, 0, count - direct);
  *bytesRead += direct;
  if (shift == 0) return true;
  uint8_t next = 0;
  if (left > count) {
    if (!ReadHexBytes(&next, 1)) return false;
    ++*bytesRead;
  }
  for (uint32_t j = 0; j < count; ++j) {
    uint8_t following = j + 1 < count ? buffer[j + 1] : next;
    buffer[j] = static_cast<uint8_t>(buffer[j] << shift | following >> (8 - shift));
  }
  return true;
}

// Stored red, green, blue; delivered blue, green, red.
bool CPEPSFilter::ReadRgbRow(uint8_t* buffer, uint32_t count, uint64_t* bytesRead) {
  uint32_t pixels = count / 3;
  if (!ReadReversedHexTriples(buffer, pixels)) return false;
  *bytesRead += 3 * uint64_t{pixels};
  return true;
}

int CPEPSFilter::ReadRow(uint8_t* buffer, uint32_t count, uint32_t bitOffset) {
  if (Planar()) return ReadPlanarRow(buffer, count, bitOffset / 32);
  uint64_t bytesRead = bitOffset / 8;
  if (!SkipHexBytes(bytesRead)) return 0;
  bool read;
  if (depth == 1) {
    read = ReadBitRow(buffer, count, bitOffset % 8, &bytesRead);
  } else if (depth == 24) {
    read = ReadRgbRow(buffer, count, &bytesRead);
  } else {
    read = ReadHexBytes(buffer, count);
    bytesRead += count;
  }
  if (!read) return 0;
  int64_t bitsLeft = int64_t{imageWidth} * depth - 8 * static_cast<int64_t>(bytesRead);
  return SkipHexBytes(WholeBytes(bitsLeft));
}
