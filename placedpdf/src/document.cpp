#include "document.h"

#include <stdlib.h>

#include "call_faults.h"
#include "file_bytes.h"
#include "path.h"
#include "placedpdf/placedpdf.h"
#include "startup.h"

Registry<PdfDocumentRec>& Documents() {
  static Registry<PdfDocumentRec> documents;
  return documents;
}

PdfDocumentRec* OpenedDocument(PdfDocumentRec* document) {
  if (!Documents().Has(document)) ASRaise(PdfErrBadParameter);
  if (!document->pdf.renderer) ASRaise(PdfErrPassword);
  return document;
}

namespace {

void FreeDocument(PdfDocumentRec* document) {
  CloseOpenedPdf(&document->pdf);
  g_bytes_unref(document->bytes);
  free(document);
}

int32_t AddDocument(GBytes* bytes, OpenedPdf pdf, PdfDocumentRec** out) {
  auto* document = static_cast<PdfDocumentRec*>(calloc(1, sizeof(PdfDocumentRec)));
  if (!document) {
    CloseOpenedPdf(&pdf);
    g_bytes_unref(bytes);
    return PdfErrNoMemory;
  }
  *document = {bytes, pdf, pdf.renderer ? PermissionsOf(pdf.renderer) : 0, false};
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
  GBytes* bytes = nullptr;
  int32_t error = ReadFileBytes(name, &bytes);
  if (error) return error;
  if (!LooksLikePdf(bytes)) {
    g_bytes_unref(bytes);
    return PdfErrNotPdf;
  }
  OpenedPdf pdf;
  error = OpenPdf(bytes, nullptr, &pdf);
  if (error && error != PdfErrPassword) {
    g_bytes_unref(bytes);
    return error;
  }
  return AddDocument(bytes, pdf, out);
}

int32_t AuthoriseWithClient(PdfDocumentRec* document, PdfAuthProc authorise) {
  if (!authorise) return PdfErrPassword;
  PdfBool answer = 0;
  document->busy = true;
  const int32_t error = CallClient([&] { answer = authorise(document); });
  document->busy = false;
  if (error) return error;
  return answer && document->pdf.renderer ? 0 : PdfErrPassword;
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
  if (!error && !document->pdf.renderer) error = AuthoriseWithClient(document, authorise);
  if (error) {
    if (document) CloseDocument(document);
    ASRaise(error);
  }
  return document;
}

int32_t PDDocAuthorize(PdfDocument document, int32_t permissions, const char* password) {
  PLACEDPDF_ENTRY(0);
  if (!Documents().Has(document)) ASRaise(PdfErrBadParameter);
  OpenedPdf pdf;
  const int32_t error = OpenPdf(document->bytes, password ? password : "", &pdf);
  if (error == PdfErrPassword) return 0;
  if (error) ASRaise(error);
  const int32_t granted = PermissionsOf(pdf.renderer);
  if (document->pdf.renderer) {
    CloseOpenedPdf(&pdf);
  } else {
    document->pdf = pdf;
  }
  document->permissions |= granted;
  return granted & (permissions | PdfPermOpen);
}

int32_t PDDocCheckPermission(PdfDocument document, int32_t permissions) {
  PLACEDPDF_ENTRY(0);
  if ((OpenedDocument(document)->permissions & permissions) != permissions) {
    ASRaise(PdfErrPermission);
  }
  return permissions;
}

int32_t PDDocGetNumPages(PdfDocument document) {
  PLACEDPDF_ENTRY(0);
  return poppler_document_get_n_pages(OpenedDocument(document)->pdf.renderer);
}

void PDDocClose(PdfDocument document) {
  PLACEDPDF_ENTRY();
  if (!document) return;
  if (!Documents().Has(document) || document->busy) ASRaise(PdfErrBadParameter);
  CloseDocument(document);
}
