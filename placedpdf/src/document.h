// Open documents: the file's bytes and, once authorised, poppler's renderer
// and document model for them.
#pragma once

#include <poppler.h>
#include <stdint.h>

#include "poppler_open.h"
#include "registry.h"

struct PdfDocumentRec {
  GBytes* bytes;
  OpenedPdf pdf;        // both null while a protected document waits for a password
  int32_t permissions;  // PdfPerm bits granted so far
  bool busy;            // a call on it is asking the client something; it cannot close
};

Registry<PdfDocumentRec>& Documents();

// The live, authorised document; raises otherwise.
PdfDocumentRec* OpenedDocument(PdfDocumentRec* document);
