#include "page.h"

#include <stdlib.h>

#include "call_faults.h"
#include "document.h"
#include "fixed_convert.h"
#include "page_model.h"
#include "placedpdf/placedpdf.h"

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
  g_object_unref(page->poppler);
  free(page);
}

int32_t MakePage(const PdfDocumentRec* document, int32_t index, PdfPageRec** out) {
  if (index < 0 || index >= poppler_document_get_n_pages(document->pdf.renderer)) {
    return PdfErrPageRange;
  }
  PopplerPage* poppler = poppler_document_get_page(document->pdf.renderer, index);
  if (!poppler) return PdfErrDamaged;
  auto* page = static_cast<PdfPageRec*>(calloc(1, sizeof(PdfPageRec)));
  if (!page) {
    g_object_unref(poppler);
    return PdfErrNoMemory;
  }
  *page = {poppler, ShapeOf(poppler, PageRotation(document->pdf.model, index))};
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
