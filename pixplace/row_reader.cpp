// Decoding of one stored row into the delivered layout.
#include <string.h>

#include "eps_filter.h"
#include "module_values.h"
#include "rounding.h"

bool CPEPSFilter::SkipHexBytes(uint64_t count) {
  uint8_t ignored;
  for (uint64_t i = 0; i < count; ++i)
    if (!ReadHexByte(&ignored)) return false;
  return true;
}

bool CPEPSFilter::ReadHexBytes(uint8_t* out, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i)
    if (!ReadHexByte(&out[i])) return false;
  return true;
}

// Four planes of imageWidth bytes each; byte k of plane p goes to 4k + p.
bool CPEPSFilter::ReadPlanarRow(uint8_t* buffer, uint32_t count, uint32_t column) {
  uint32_t pixels = static_cast<uint32_t>(outWidth);
  if (pixels > count / 4) pixels = count / 4;
  for (uint32_t plane = 0; plane < 4; ++plane) {
    if (!SkipHexBytes(column)) return false;
    for (uint32_t k = 0; k < pixels; ++k)
      if (!ReadHexByte(&buffer[4 * k + plane])) return false;
    if (!SkipHexBytes(uint64_t(imageWidth) - column - pixels)) return false;
  }
  return true;
}

// The next byte of the stored row, or 0 beyond its end.
bool CPEPSFilter::ReadStoredByte(uint8_t* out, uint64_t* bytesRead) {
  *out = 0;
  if (*bytesRead >= StoredRowBytes()) return true;
  if (!ReadHexByte(out)) return false;
  ++*bytesRead;
  return true;
}

// Byte j holds the stored pixels firstColumn + 8j onwards: with an unaligned
// first column each byte joins the low bits of one stored byte and the high
// bits of the next.
bool CPEPSFilter::ReadBitRow(uint8_t* buffer, uint32_t count, uint32_t shift,
                             uint64_t* bytesRead) {
  uint8_t current;
  if (!ReadStoredByte(&current, bytesRead)) return false;
  for (uint32_t j = 0; j < count; ++j) {
    if (shift == 0) {
      buffer[j] = current;
      if (j + 1 < count && !ReadStoredByte(&current, bytesRead)) return false;
      continue;
    }
    uint8_t next;
    if (!ReadStoredByte(&next, bytesRead)) return false;
    buffer[j] = static_cast<uint8_t>(current << shift | next >> (8 - shift));
    current = next;
  }
  return true;
}

// Stored red, green, blue; delivered blue, green, red.
bool CPEPSFilter::ReadRgbRow(uint8_t* buffer, uint32_t count, uint64_t* bytesRead) {
  for (uint32_t pixel = 0; pixel + 3 <= count; pixel += 3) {
    for (int component = 2; component >= 0; --component)
      if (!ReadHexByte(&buffer[pixel + component])) return false;
    *bytesRead += 3;
  }
  return true;
}

int CPEPSFilter::ReadRow(uint8_t* buffer, uint32_t count, uint32_t bitOffset) {
  if (g_planarImage && depth == 32) return ReadPlanarRow(buffer, count, bitOffset / 32);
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
