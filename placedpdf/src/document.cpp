// SPDX-License-Identifier: GPL-2.0-or-later
#include "document.h"

#include <PDFDoc.h>
#include <stdlib.h>

#include "call_faults.h"
#include "pdf_file.h"
#include "passwords.h"
#include "path.h"
#include "placedpdf/placedpdf.h"
#include "startup.h"

// Keeps the open documents as records in one registry, which the entry points consult before they
// use a handle. Opening tries the file without a password and registers the record; while a
// protected one still has no engine, the client's callback runs and is expected to call
// PDDocAuthorize on the same handle. Helpers return error codes, and the entry points raise them
// after cleaning up.
Registry<PdfDocumentRec>& Documents() {
  static Registry<PdfDocumentRec> documents;
  return documents;
}

PdfDocumentRec* OpenedDocument(PdfDocumentRec* document) {
  if (!Documents().Has(document)) ASRaise(PdfErrBadParameter);
  // Only a handle still inside the client's authorise callback gets here, since PDDocOpen closes a
  // document that ends without an engine.
  if (!document->engine) ASRaise(PdfErrPassword);
  return document;
}

namespace {

void FreeDocument(PdfDocumentRec* document) {
  ReleaseEngineDocument(document->engine);
  ReleaseFile(document->file);
  free(document);
}

// Takes over the caller's reference to the file and the one in opened, and releases both on
// failure, so the caller must not release them after this call.
int32_t AddDocument(PdfFile* file, const EngineOpen& opened, PdfDocumentRec** out) {
  auto* document = static_cast<PdfDocumentRec*>(calloc(1, sizeof(PdfDocumentRec)));
  if (!document) {
    ReleaseEngineDocument(opened.opened);
    ReleaseFile(file);
    return PdfErrNoMemory;
  }
  *document = {file, opened.opened, opened.opened ? PermissionsOf(opened.opened) : 0,
               opened.securityRevision, false};
  if (!Documents().Add(document)) {
    FreeDocument(document);
    return PdfErrNoMemory;
  }
  *out = document;
  return 0;
}

// Reads and opens the file. A document that needs a password comes back
// unopened.
int32_t LoadDocument(const char* name, PdfDocumentRec** out) {
  PdfFile* file = nullptr;
  const int32_t error = OpenPdfFile(name, &file);
  if (error) return error;
  if (!LooksLikePdf(file)) {
    ReleaseFile(file);
    return PdfErrNotPdf;
  }
  const EngineOpen opened = OpenEngineDocument(file, std::nullopt);
  // A missing password is no failure here: the record is added with a null engine, and its
  // security revision is kept for PDDocAuthorize.
  if (opened.error && opened.error != PdfErrPassword) {
    ReleaseFile(file);
    return opened.error;
  }
  return AddDocument(file, opened, out);
}

int32_t AuthoriseWithClient(PdfDocumentRec* document, PdfAuthProc authorise) {
  if (!authorise) return PdfErrPassword;
  PdfBool answer = 0;
  // The client holds the handle during the callback. Busy makes PDDocClose raise, as closing would
  // free the record that is read again below.
  document->busy = true;
  const int32_t error = CallClient([&] { answer = authorise(document); });
  document->busy = false;
  if (error) return error;
  // A yes from the client is not enough: a PDDocAuthorize call must also have set the engine.
  return answer && document->engine ? 0 : PdfErrPassword;
}

void CloseDocument(PdfDocumentRec* document) {
  Documents().Remove(document);
  FreeDocument(document);
}

}  // namespace

PdfDocument PDDocOpen(PdfPath path, void* fileSystem, PdfAuthProc authorise, PdfBool) {
  PLACEDPDF_ENTRY(nullptr);
  if (!DocumentsStarted()) ASRaise(PdfErrNotStarted);
  if (fileSystem || !Paths().Has(path)) ASRaise(PdfErrBadParameter);
  PdfDocumentRec* document = nullptr;
  int32_t error = LoadDocument(path->text, &document);
  if (!error && !document->engine) error = AuthoriseWithClient(document, authorise);
  // The document is null when loading failed, but registered when authorisation did, and then it
  // has to be closed before the raise.
  if (error) {
    if (document) CloseDocument(document);
    ASRaise(error);
  }
  return document;
}

int32_t PDDocAuthorize(PdfDocument document, int32_t permissions, const char* password) {
  PLACEDPDF_ENTRY(0);
  if (!Documents().Has(document)) ASRaise(PdfErrBadParameter);
  // The file is opened anew with the password, so a wrong one leaves the document as it was and
  // answers 0 instead of raising.
  const EngineOpen opened = OpenWithPassword(document->file, password, document->securityRevision);
  if (opened.error == PdfErrPassword) return 0;
  if (opened.error) ASRaise(opened.error);
  const int32_t granted = PermissionsOf(opened.opened);
  // An engine already in place stays, because pages may share it; the new one served only to learn
  // what this password grants.
  if (document->engine) {
    ReleaseEngineDocument(opened.opened);
  } else {
    document->engine = opened.opened;
  }
  document->permissions |= granted;
  // The open bit is kept even when not asked for, so a right password never answers 0: asking for
  // print where only copy is granted gives PdfPermOpen.
  return granted & (permissions | PdfPermOpen);
}

int32_t PDDocCheckPermission(PdfDocument document, int32_t permissions) {
  PLACEDPDF_ENTRY(0);
  // Every bit asked for must be granted; one missing bit raises.
  if ((OpenedDocument(document)->permissions & permissions) != permissions) {
    ASRaise(PdfErrPermission);
  }
  return permissions;
}

int32_t PDDocGetNumPages(PdfDocument document) {
  PLACEDPDF_ENTRY(0);
  return OpenedDocument(document)->engine->pdf->getNumPages();
}

void PDDocClose(PdfDocument document) {
  PLACEDPDF_ENTRY();
  if (!document) return;
  if (!Documents().Has(document) || document->busy) ASRaise(PdfErrBadParameter);
  CloseDocument(document);
}
