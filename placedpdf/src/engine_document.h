// SPDX-License-Identifier: GPL-2.0-or-later
// The engine's model of an opened document: poppler's PDFDoc over the file
// and the cairo output device that draws and prints its pages, shared
// by a document handle and its pages.
#pragma once

#include <stdint.h>

#include <optional>

#include "pdf_file.h"

class GuardedOutputDev;
class GooString;
class PDFDoc;

struct EngineDocument {
  PdfFile* file;  // a reference of its own: the parser reads it
  PDFDoc* pdf;
  GuardedOutputDev* device;
  int32_t references;
};

struct EngineOpen {
  int32_t error;           // 0, PdfErrPassword, PdfErrDamaged, PdfErrNoMemory or PdfErrTooComplex
  EngineDocument* opened;  // with one reference when error is 0
  int securityRevision;    // of an encrypted document, or 0
};

// Opens the bytes with password as both the owner and the user password;
// no password tries without one.
EngineOpen OpenEngineDocument(PdfFile* file, const std::optional<GooString>& password);
EngineDocument* RetainEngineDocument(EngineDocument* document);
// Closes the document with its last reference; null is ignored.
void ReleaseEngineDocument(EngineDocument* document);

// The PdfPerm bits the opened document grants.
int32_t PermissionsOf(const EngineDocument* document);
