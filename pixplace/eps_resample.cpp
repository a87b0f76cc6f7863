// SPDX-License-Identifier: GPL-2.0-or-later
#include "eps_resample.h"

#include <string.h>

#include "filter_api/filter_record.h"
#include "filter_memory/filter_memory.h"
#include "filter_status.h"
#include "platform_win32.h"

// Whole pixels of up to four bytes, or single bits. Depths of 2 or 4 bits
// and wider pixels are refused rather than scaled.
bool CPEPSResample::DepthSupported() const {
  return depth == 1 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
}

int CPEPSResample::Transfer() {
  AttachExtraData();
  if (!SeekImageData()) return Fail(record, StatusNotRecognized);
  if (!DepthSupported()) return Fail(record, StatusUnsupported);
  if (!DataHoldsRow()) return 0;
  uint8_t* buffer = static_cast<uint8_t*>(FilterMalloc(rowBytes ? rowBytes : 1, "row buffer"));
  if (!buffer) return Fail(record, StatusNoMemory);
  int64_t accumulator = 0;
  for (int32_t i = 0; i < outHeight; ++i) {
    // Only the last stored row of each band is shown: the rows before it are
    // passed over by counting their digits.
    for (; accumulator + outHeight < imageHeight; accumulator += outHeight) {
      if (!SkipHexBytes(StoredRowBytes())) {
        FilterFree(buffer);
        return 0;
      }
    }
    // ReadRow clears the buffer itself.
    if (!ReadRow(buffer, rowBytes, 0)) {
      FilterFree(buffer);
      return 0;
    }
    accumulator += outHeight;
    int32_t rowNumber = reverseRows ? outHeight - i : i;
    record->putRowsProc(buffer, rowNumber, 0, 1, outWidth, static_cast<int32_t>(rowBytes),
                        MulDiv(i, 100, outHeight), record->userData);
    accumulator -= imageHeight;
  }
  FilterFree(buffer);
  return 1;
}

// The whole stored row is decoded into a block of its own, then picked from.
int CPEPSResample::ReadRow(uint8_t* buffer, uint32_t count, uint32_t) {
  if (!DepthSupported() || !DataHoldsRow()) return 0;
  const uint32_t storedBytes = StoredRowBytes();
  uint8_t* stored =
      static_cast<uint8_t*>(FilterMalloc(storedBytes ? storedBytes : 1, "plane buffer"));
  if (!stored || !ReadStoredRow(stored)) {
    FilterFree(stored);
    return 0;
  }
  memset(buffer, 0, count);
  bool scaled = depth == 1 ? ScaleBits(buffer, count, stored) : ScalePixels(buffer, count, stored);
  FilterFree(stored);
  return scaled;
}

// Pixels in the delivered byte order: 24-bit pixels turn from red, green,
// blue into blue, green, red, and byte k of plane p of a four-plane row goes
// to 4k + p so that a pixel's four bytes lie together.
bool CPEPSResample::ReadStoredRow(uint8_t* stored) {
  if (depth == 24) return ReadReversedHexTriples(stored, static_cast<uint32_t>(imageWidth));
  if (!Planar()) return ReadHexBytes(stored, StoredRowBytes());
  for (uint32_t plane = 0; plane < 4; ++plane)
    if (!ReadPlane(stored, plane, static_cast<uint32_t>(imageWidth))) return false;
  return true;
}

// The accumulator runs on bytes: count against the stored row's bytes, so
// every bit of the count bytes is written, padding bits included, and
// every byte of the stored row is visited.
bool CPEPSResample::ScaleBits(uint8_t* buffer, uint32_t count, const uint8_t* stored) {
  const uint32_t storedBytes = StoredRowBytes();
  uint64_t accumulator = 0;
  uint32_t next = 0;
  uint8_t current = 0, sourceMask = 1, outputMask = 128;
  for (uint32_t out = 0; out < count; accumulator -= storedBytes) {
    for (; accumulator < storedBytes; accumulator += count) {
      sourceMask >>= 1;
      if (sourceMask == 0) {
        if (next == storedBytes) return false;
        current = stored[next++];
        sourceMask = 128;
      }
    }
    if (current & sourceMask) buffer[out] |= outputMask;
    outputMask >>= 1;
    if (outputMask == 0) {
      ++out;
      outputMask = 128;
    }
  }
  return true;
}

bool CPEPSResample::ScalePixels(uint8_t* buffer, uint32_t count, const uint8_t* stored) {
  const uint32_t storedBytes = StoredRowBytes();
  const uint32_t pixelBytes = static_cast<uint32_t>(depth) / 8;
  const uint8_t* pixel = nullptr;
  uint32_t next = 0;
  uint64_t accumulator = 0;
  for (uint32_t out = 0; pixelBytes <= count - out; out += pixelBytes, accumulator -= storedBytes) {
    for (; accumulator < storedBytes; accumulator += count) {
      if (next > storedBytes - pixelBytes) return false;
      pixel = stored + next;
      next += pixelBytes;
    }
    memcpy(buffer + out, pixel, pixelBytes);
  }
  return true;
}
