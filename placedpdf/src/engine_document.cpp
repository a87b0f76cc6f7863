// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine_document.h"

#include <goo/GooString.h>
#include <PDFDoc.h>

#include <memory>
#include <new>

#include "block_stream.h"
#include "engine.h"
#include "guarded_device.h"
#include "placedpdf/errors.h"
#include "placedpdf/types.h"

namespace {

// The R entry of the trailer's encryption dictionary: which rules a password
// follows.
int SecurityRevision(PDFDoc* pdf) {
  XRef* xref = pdf->getXRef();
  // Also asked about documents that failed to open, which may have no usable trailer.
  if (!xref || !xref->getTrailerDict()->isDict()) return 0;
  const Object encrypt = xref->getTrailerDict()->dictLookup("Encrypt");
  if (!encrypt.isDict()) return 0;
  const Object revision = encrypt.dictLookup("R");
  return revision.isInt() ? revision.getInt() : 0;
}

// Owns opened from the first line on, so each early return deletes it.
EngineOpen Finish(PdfFile* file, PDFDoc* opened, unsigned nestingHits) {
  std::unique_ptr<PDFDoc> pdf(opened);
  // Checked before isOk, because a document can open well and still lack what lay too deep.
  if (const int32_t error = NestingError(nestingHits)) return {error, nullptr, 0};
  if (!pdf->isOk()) {
    const bool encrypted = pdf->getErrorCode() == errEncrypted;
    // The revision goes along with the error, since the next try with a password needs it.
    return {encrypted ? PdfErrPassword : PdfErrDamaged, nullptr, SecurityRevision(pdf.get())};
  }
  auto device = std::make_unique<GuardedOutputDev>();
  device->StartDocument(pdf.get());
  const int revision = SecurityRevision(pdf.get());
  auto* document = new EngineDocument{file, pdf.get(), device.get(), 1};
  RetainFile(file);
  // Ownership is given up only once the record exists. If an allocation above throws, the device
  // and then the parser are deleted on the way out.
  pdf.release();
  device.release();
  return {0, document, revision};
}

}  // namespace

EngineOpen OpenEngineDocument(PdfFile* file, const std::optional<GooString>& password) {
  StartEngine();
  // Taken before the PDFDoc is made, as its constructor already parses the file.
  const unsigned hits = EngineNestingHits();
  try {
    // The PDFDoc takes over the stream, which reads from the file's blocks, so the file has to
    // outlive the parser.
    auto* stream = new BlockStream(&file->blocks, 0, false, file->blocks.Size(), Object(objNull));
    return Finish(file, new PDFDoc(stream, password, password), hits);
  } catch (const std::bad_alloc&) {
    return {PdfErrNoMemory, nullptr, 0};
  }
}

EngineDocument* RetainEngineDocument(EngineDocument* document) {
  ++document->references;
  return document;
}

void ReleaseEngineDocument(EngineDocument* document) {
  if (!document || --document->references > 0) return;
  // The device was started on the PDFDoc, and the PDFDoc reads the file, so they go in that order
  // and the file reference last.
  delete document->device;
  delete document->pdf;
  ReleaseFile(document->file);
  delete document;
}

int32_t PermissionsOf(const EngineDocument* document) {
  // Opening is always granted. Poppler allows both of the others for a document that is not
  // encrypted or was opened with the owner password.
  int32_t permissions = PdfPermOpen;
  if (document->pdf->okToPrint()) permissions |= PdfPermPrint;
  if (document->pdf->okToCopy()) permissions |= PdfPermCopy;
  return permissions;
}
