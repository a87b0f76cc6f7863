// SPDX-License-Identifier: GPL-2.0-or-later
// Records a client fills for the drawing and printing calls. The library
// reads only the fields named here.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "types.h"

// A 24-bit raster in the client's memory: rows of width pixels of three bytes
// (red, green, blue), rowBytes apart, from pixels on. Device pixel (x, y)
// is the raster's top-left corner.
typedef struct PdfRasterDeviceRecord {
  int16_t x;
  int16_t y;
  int16_t width;
  int16_t height;
  uint8_t* pixels;
  int32_t rowBytes;
  int16_t colorModel;    // PdfColorModelRgb
  int16_t bitsPerPixel;  // 24
  uint8_t reserved[28];
} PdfRasterDeviceRecord;
#define PdfColorModelRgb 1

// Pages firstPage to lastPage (counted from 0) of the document.
typedef struct PdfPageRange {
  int32_t firstPage;
  int32_t lastPage;
  int32_t pageSet;  // PdfAllPages
} PdfPageRange;
#define PdfAllPages (-3)

// What to print. The library reads size, ranges and rangeCount.
typedef struct PdfPrintParams {
  int32_t size;  // sizeof(PdfPrintParams)
  const PdfPageRange* ranges;
  int32_t rangeCount;
  uint8_t options[92];  // client settings the library keeps as they are
} PdfPrintParams;

// Procedures of a print. Each gets its arguments on the stack; the record
// argument is the PdfPsParams of the print.
//   write: hands count bytes of PostScript to the client; answers the number
//     of bytes written, anything else fails the print.
//   cancel: asked before each page; true stops the print.
//   fontFilter: asked once for every font the printed pages use; true offers
//     the font to fontStream.
//   fontStream: may stream the font into stream (with PDFontStreamPS);
//     answers whether it did.
typedef int32_t(PLACEDPDF_PROC* PdfWriteProc)(const char* data, int32_t count, void* record);
typedef PdfBool(PLACEDPDF_PROC* PdfCancelProc)(void);
typedef PdfBool(PLACEDPDF_PROC* PdfFontFilterProc)(PdfFont font);
typedef PdfBool(PLACEDPDF_PROC* PdfFontStreamProc)(PdfPsStream stream, PdfFont font, void* record);

typedef struct PdfPsParams {
  int32_t size;  // sizeof(PdfPsParams)
  PdfDocument document;
  PdfPrintParams* printParams;
  void* clientFile;  // the client's, for its write procedure
  PdfFontDownloadContext fontContext;
  uint8_t reserved1[36];
  PdfCancelProc cancel;
  uint8_t reserved2[32];
  PdfWriteProc write;
  uint8_t reserved3[8];
  PdfFontFilterProc fontFilter;
  PdfFontStreamProc fontStream;
  uint8_t reserved4[8];
} PdfPsParams;

static_assert(sizeof(PdfRasterDeviceRecord) == 48, "raster device record");
static_assert(offsetof(PdfRasterDeviceRecord, width) == 4, "width");
static_assert(offsetof(PdfRasterDeviceRecord, height) == 6, "height");
static_assert(offsetof(PdfRasterDeviceRecord, pixels) == 8, "pixels");
static_assert(offsetof(PdfRasterDeviceRecord, rowBytes) == 12, "row bytes");
static_assert(offsetof(PdfRasterDeviceRecord, colorModel) == 16, "colour model");
static_assert(offsetof(PdfRasterDeviceRecord, bitsPerPixel) == 18, "bits per pixel");
static_assert(sizeof(PdfPageRange) == 12, "page range");
static_assert(sizeof(PdfPrintParams) == 104, "print parameters");
static_assert(offsetof(PdfPrintParams, ranges) == 4, "ranges");
static_assert(offsetof(PdfPrintParams, rangeCount) == 8, "range count");
static_assert(sizeof(PdfPsParams) == 120, "PostScript parameters");
static_assert(offsetof(PdfPsParams, document) == 4, "document");
static_assert(offsetof(PdfPsParams, printParams) == 8, "print parameters");
static_assert(offsetof(PdfPsParams, clientFile) == 12, "client file");
static_assert(offsetof(PdfPsParams, fontContext) == 16, "font download context");
static_assert(offsetof(PdfPsParams, cancel) == 56, "cancel procedure");
static_assert(offsetof(PdfPsParams, write) == 92, "write procedure");
static_assert(offsetof(PdfPsParams, fontFilter) == 104, "font filter procedure");
static_assert(offsetof(PdfPsParams, fontStream) == 108, "font stream procedure");
