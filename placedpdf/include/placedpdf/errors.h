// SPDX-License-Identifier: GPL-2.0-or-later
// Error codes the library raises: system in bits 16-23, code in bits 0-15.
// README.md lists them with the host status each one leads to.
#pragma once

#include <stdint.h>

// Packs a system number and a code into one non-negative int32_t and takes them apart again. The
// PdfError values are built with the first macro, so the other two recover both parts of each.
#define PdfErrorCode(system, code) ((int32_t)((((uint32_t)(system)&0xFF) << 16) | ((code)&0xFFFF)))
#define PdfErrorSystem(error) ((int32_t)(((uint32_t)(error) >> 16) & 0xFF))
#define PdfErrorNumber(error) ((int32_t)((uint32_t)(error)&0xFFFF))

enum PdfErrorSystemId {
  PdfSystemGeneral = 0,
  PdfSystemFile = 1,
  PdfSystemDocument = 3,
  PdfSystemGraphics = 10,
};

enum PdfError : int32_t {
  // System 0 leaves just the code, here 1. No error has the value 0, which ErrorOfCairo answers
  // for success.
  PdfErrGeneral = PdfErrorCode(PdfSystemGeneral, 1),
  PdfErrNoMemory = PdfErrorCode(PdfSystemGeneral, 2),
  PdfErrBadParameter = PdfErrorCode(PdfSystemGeneral, 4),
  PdfErrNotStarted = PdfErrorCode(PdfSystemGeneral, 5),
  PdfErrCancelled = PdfErrorCode(PdfSystemGeneral, 7),
  // Codes repeat between systems, so compare whole values: this is 0x10007, while PdfErrCancelled
  // is 0x00007.
  PdfErrOutputWrite = PdfErrorCode(PdfSystemFile, 7),
  PdfErrFileNotFound = PdfErrorCode(PdfSystemFile, 8),
  PdfErrFileRead = PdfErrorCode(PdfSystemFile, 9),
  PdfErrDamaged = PdfErrorCode(PdfSystemDocument, 3),
  PdfErrPageRange = PdfErrorCode(PdfSystemDocument, 5),
  PdfErrNotPdf = PdfErrorCode(PdfSystemDocument, 12),
  PdfErrPassword = PdfErrorCode(PdfSystemDocument, 39),
  PdfErrPermission = PdfErrorCode(PdfSystemDocument, 40),
  PdfErrGeometry = PdfErrorCode(PdfSystemGraphics, 1),
  PdfErrDrawing = PdfErrorCode(PdfSystemGraphics, 2),
  PdfErrSurface = PdfErrorCode(PdfSystemGraphics, 3),
  PdfErrTooComplex = PdfErrorCode(PdfSystemGraphics, 4),
};
