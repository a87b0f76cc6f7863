// SPDX-License-Identifier: GPL-2.0-or-later
#include "page.h"

#include <PDFDoc.h>
#include <stdlib.h>

#include <new>

#include "call_faults.h"
#include "document.h"
#include "engine.h"
#include "engine_document.h"
#include "fixed_convert.h"
#include "placedpdf/placedpdf.h"

// Hands out page handles and answers for their geometry. Acquiring a page finds it in the engine,
// records its shape once and enters the handle in a registry. The getters look a handle up there
// before reading it, and release takes it out before freeing it, so a stale handle raises instead
// of being read.
Registry<PdfPageRec>& Pages() {
  static Registry<PdfPageRec> pages;
  return pages;
}

PdfPageRec* LivePage(PdfPageRec* page) {
  if (!Pages().Has(page)) ASRaise(PdfErrBadParameter);
  return page;
}

namespace {

void FreePage(PdfPageRec* page) {
  ReleaseEngineDocument(page->document);
  free(page);
}

int32_t MakePage(const PdfDocumentRec* document, int32_t index, PdfPageRec** out) {
  EngineDocument* engine = document->engine;
  if (index < 0 || index >= engine->pdf->getNumPages()) return PdfErrPageRange;
  Page* found = nullptr;
  // Taken before the engine parses the page, because NestingError judges the call by this earlier
  // count.
  const unsigned hits = EngineNestingHits();
  try {
    // The engine counts pages from 1, so index 0 asks for page 1.
    found = engine->pdf->getPage(index + 1);
  } catch (const std::bad_alloc&) {
    return PdfErrNoMemory;
  }
  // Checked ahead of the null test, so a nesting error is reported in preference to PdfErrDamaged.
  if (const int32_t error = NestingError(hits)) return error;
  if (!found) return PdfErrDamaged;
  auto* page = static_cast<PdfPageRec*>(calloc(1, sizeof(PdfPageRec)));
  if (!page) return PdfErrNoMemory;
  *page = {RetainEngineDocument(engine), found, ShapeOf(found)};
  // From here the record holds a document reference, so a failure must go through FreePage; a
  // plain free would leak that reference.
  if (!Pages().Add(page)) {
    FreePage(page);
    return PdfErrNoMemory;
  }
  *out = page;
  return 0;
}

void GetShownMatrix(PdfPageRec* page, PdfFixedMatrix* matrix) {
  if (!matrix) ASRaise(PdfErrBadParameter);
  PdfFixedMatrix fixed;
  if (!MatrixToFixed(ShownMatrix(LivePage(page)->shape), &fixed)) ASRaise(PdfErrGeometry);
  *matrix = fixed;
}

}  // namespace

PdfPage PDDocAcquirePage(PdfDocument document, int32_t index) {
  PLACEDPDF_ENTRY(nullptr);
  PdfPageRec* page = nullptr;
  const int32_t error = MakePage(OpenedDocument(document), index, &page);
  if (error) ASRaise(error);
  return page;
}

void PDPageRelease(PdfPage page) {
  PLACEDPDF_ENTRY();
  if (!page) return;
  if (!Pages().Remove(page)) ASRaise(PdfErrBadParameter);
  FreePage(page);
}

void PDPageGetCropBox(PdfPage page, PdfFixedRect* box) {
  PLACEDPDF_ENTRY();
  if (!box) ASRaise(PdfErrBadParameter);
  const PageShape& s = LivePage(page)->shape;
  PdfFixedRect fixed;
  // Converted into a local first: if one edge does not fit the fixed format, the caller's box
  // stays untouched.
  if (!FixedFromDouble(s.left, &fixed.left) || !FixedFromDouble(s.top, &fixed.top) ||
      !FixedFromDouble(s.right, &fixed.right) || !FixedFromDouble(s.bottom, &fixed.bottom)) {
    ASRaise(PdfErrGeometry);
  }
  *box = fixed;
}

void PDPageGetDefaultMatrix(PdfPage page, PdfFixedMatrix* matrix) {
  PLACEDPDF_ENTRY();
  GetShownMatrix(page, matrix);
}

void PDPageGetFlippedMatrix(PdfPage page, PdfFixedMatrix* matrix) {
  PLACEDPDF_ENTRY();
  GetShownMatrix(page, matrix);
}
