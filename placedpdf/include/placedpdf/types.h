// SPDX-License-Identifier: GPL-2.0-or-later
// Basic types of the PDF library: 16.16 fixed point, matrices and
// rectangles, 16-bit booleans and atoms, opaque handles and the procedures
// a client hands to the library.
#pragma once

#include <stddef.h>
#include <stdint.h>

#define PLACEDPDF_API extern "C" __attribute__((visibility("default")))

// Procedures handed to the library take their arguments on the stack and the
// caller removes them. The attribute is spelt with underscores: Windows'
// headers define cdecl as nothing, which would leave the type without it
// where they are included first and with it elsewhere.
#define PLACEDPDF_PROC __attribute__((__cdecl__))

typedef int16_t PdfBool;   // 0 is false, anything else true
typedef uint16_t PdfAtom;  // 0 is no atom
#define PdfNullAtom ((PdfAtom)0)

// Signed 16.16 fixed point.
typedef int32_t PdfFixed;
#define PdfFixedOne ((PdfFixed)0x10000)

// Maps (x, y) to (a x + c y + h, b x + d y + v).
typedef struct PdfFixedMatrix {
  PdfFixed a, b, c, d, h, v;
} PdfFixedMatrix;

// Width = |right - left|, height = |top - bottom|. Boxes of the library have
// left <= right and bottom <= top.
typedef struct PdfFixedRect {
  PdfFixed left, top, right, bottom;
} PdfFixedRect;

typedef struct PdfPathRec* PdfPath;
typedef struct PdfDocumentRec* PdfDocument;
typedef struct PdfPageRec* PdfPage;
typedef struct PdfFontRec* PdfFont;
typedef struct PdfFontDownloadContextRec* PdfFontDownloadContext;
typedef struct PdfRasterDeviceRec* PdfRasterDevice;
typedef struct PdfPortRec* PdfPort;
typedef struct PdfPsStreamRec* PdfPsStream;

// Asked while a protected document opens; answers true once the document is
// authorised (after a successful PDDocAuthorize on it).
typedef PdfBool(PLACEDPDF_PROC* PdfAuthProc)(PdfDocument document);

// The allocator pair a client hands to the drawing calls; the library takes
// the memory of devices and ports from it and gives it back through it.
typedef void*(PLACEDPDF_PROC* PdfAllocProc)(size_t size);
typedef void(PLACEDPDF_PROC* PdfFreeProc)(void* block);
typedef struct PdfMemoryProcs {
  PdfAllocProc allocate;
  PdfFreeProc free;
} PdfMemoryProcs;

// Permission bits of PDDocAuthorize and PDDocCheckPermission.
#define PdfPermOpen 0x01
#define PdfPermPrint 0x04
#define PdfPermCopy 0x10

static_assert(sizeof(void*) == 4, "the library speaks a 32-bit binary interface");
static_assert(sizeof(PdfFixedMatrix) == 24, "six Fixed");
static_assert(sizeof(PdfFixedRect) == 16, "four Fixed");
static_assert(sizeof(PdfMemoryProcs) == 8, "two procedures");
