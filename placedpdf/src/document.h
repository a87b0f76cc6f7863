// SPDX-License-Identifier: GPL-2.0-or-later
// Open documents: the opened file and, once authorised, the engine's model
// of it.
#pragma once

#include <stdint.h>

#include "engine_document.h"
#include "pdf_file.h"
#include "registry.h"

struct PdfDocumentRec {
  PdfFile* file;
  EngineDocument* engine;  // null while a protected document waits for a password
  int32_t permissions;     // PdfPerm bits granted so far
  int securityRevision;    // which rules its passwords follow; 0 when not encrypted
  bool busy;               // a call on it is asking the client something; it cannot close
};

Registry<PdfDocumentRec>& Documents();

// The live, authorised document; raises otherwise.
PdfDocumentRec* OpenedDocument(PdfDocumentRec* document);
