// SPDX-License-Identifier: GPL-2.0-or-later
// The basic reader of an import: decodes the hexadecimal image data row by
// row, cropped to the host's rectangle, and hands each row to the host.
#pragma once

#include <stdint.h>

#include "eps_stream.h"

struct FilterRecord;

class CPEPSFilter : public CPEPSStream {
 public:
  explicit CPEPSFilter(FilterRecord* record);

  // Reads one stored row and writes count bytes of it, starting at the pixel
  // bitOffset bits into the row.
  virtual int ReadRow(uint8_t* buffer, uint32_t count, uint32_t bitOffset);
  // Parses the header, announces the import and sets up the crop.
  virtual int Prepare();
  // Attaches the extra data and delivers every row.
  virtual int Transfer();

  // Positions the stream at the first stored row after rows rows.
  int SkipRows(int32_t rows);

  // The embedded block and the clipping path, read from their marker's line
  // at the read position, each as a new block or null.
  uint8_t* ReadEmbeddedBlock(uint32_t* blockSize);
  uint8_t* ReadClipPath(uint32_t* pathSize);
  // Sets the record's extra data from both, and reverseRows when the file
  // holds an embedded block.
  void AttachExtraData();

 protected:
  FilterRecord* record;
  int32_t imageWidth;
  int32_t imageHeight;
  int32_t outWidth;
  int32_t outHeight;
  int32_t firstColumn;
  int32_t rowsToSkip;
  int32_t depth;
  uint32_t rowBytes;
  uint32_t reverseRows;

  // Reads pixels bytes of one plane into byte plane of each four of out.
  bool ReadPlane(uint8_t* out, uint32_t plane, uint32_t pixels);
  // Bytes of one whole stored row; Prepare refuses rows wider than 32 bits
  // can count.
  uint32_t StoredRowBytes() const;
  // Only 32-bit images use the four-plane layout; any other depth marked as
  // planar is read as interleaved bytes.
  bool Planar() const;
  // A stored row takes two hex digits per byte, so data shorter than that
  // cannot hold it; nothing is allocated for such a row.
  bool DataHoldsRow() const;

 private:
  int CheckGeometry();
  void SetCrop();
  // Reads the number behind the first word of the line at the read position
  // (a marker's line): 0 when it is missing.
  int32_t ReadMarkerCount();
  bool ReadPlanarRow(uint8_t* buffer, uint32_t count, uint32_t column);
  bool ReadBitRow(uint8_t* buffer, uint32_t count, uint32_t shift, uint64_t* bytesRead);
  bool ReadRgbRow(uint8_t* buffer, uint32_t count, uint64_t* bytesRead);
  int32_t PixelX(float x) const;
  int32_t PixelY(float y) const;
  void SetPathPoint(int32_t* points, int32_t index, float x, float y) const;
};
