// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine.h"

#include <Annot.h>
#include <Error.h>
#include <GlobalParams.h>
#include <NestingLimit.h>
#include <Page.h>
#include <WorkMeter.h>

#include <new>

#include "draw_budget.h"
#include "engine_document.h"
#include "guarded_device.h"
#include "placedpdf/errors.h"

namespace {

// Sets up poppler and draws single pages under a budget of work. A drawing lends the document's
// shared device its cairo context and budget, routes the parser's work through a meter to the same
// budget, and takes all of them back before it returns. Failures come from three places: an
// exception, the budget, and a count of nesting limits compared before and after.
void Quiet(ErrorCategory, Goffset, const char*) {}

// Hidden annotations are never printed; markup annotations are when they ask
// to be, other kinds only when they are form fields.
bool Printed(Annot* annot, void*) {
  if (annot->getFlags() & Annot::flagHidden) return false;
  switch (annot->getType()) {
    case Annot::typeLink:
    case Annot::typePopup:
    case Annot::typeMovie:
    case Annot::typeScreen:
    case Annot::typePrinterMark:
    case Annot::typeTrapNet:
    case Annot::typeWatermark:
    case Annot::type3D:
    case Annot::typeWidget:
      // A form field is printed even without its print flag; the other kinds listed are left out
      // even with it.
      return annot->getType() == Annot::typeWidget;
    default:
      return annot->getFlags() & Annot::flagPrint;
  }
}

bool ChargeWork(void* budget, WorkKind kind, double count) {
  auto* drawing = static_cast<DrawBudget*>(budget);
  switch (kind) {
    case WorkKind::parsedElement:
      return drawing->ParsedElements(count);
    case WorkKind::functionPiece:
      return drawing->FunctionPieces(count);
    case WorkKind::functionSample:
      return drawing->FunctionSamples(count);
  }
  // A kind not listed above is refused, as if the budget were spent.
  return false;
}

}  // namespace

// The first call does the work and later ones change nothing, so each opening of a document can
// call it.
void StartEngine() {
  // Kept until the library is unloaded.
  static const GlobalParamsIniter params(Quiet);
}

unsigned EngineNestingHits() { return nestingLimitHits(); }

int32_t NestingError(unsigned hitsBefore) {
  return nestingLimitHits() != hitsBefore ? PdfErrTooComplex : 0;
}

int32_t RenderEnginePage(EngineDocument* document, Page* page, cairo_t* cr, bool printing,
                         double outputPixels, double pixelsPerPoint) {
  // Read before drawing, so that limits met by earlier calls are not blamed on this page.
  const unsigned hits = EngineNestingHits();
  GuardedOutputDev* device = document->device;
  DrawBudget budget(outputPixels, pixelsPerPoint, printing);
  device->setCairo(cr);
  device->setPrinting(printing);
  device->Watch(&budget);
  const WorkMeter meter = {ChargeWork, &budget};
  setWorkMeter(&meter);
  cairo_save(cr);
  int32_t error = 0;
  try {
    // At 72 dots per inch a unit of the device is a point, which is why pixelsPerPoint can serve
    // as the budget's scale. The slice of -1 values means the whole page.
    page->displaySlice(device, 72.0, 72.0, 0, false, true, -1, -1, -1, -1, printing,
                       DrawBudget::AbortCheck, &budget, printing ? Printed : nullptr, nullptr);
  } catch (const std::bad_alloc&) {
    // Caught here so that the clean-up below still runs: the budget and meter live on this stack
    // frame, and the device outlives them.
    error = PdfErrNoMemory;
  }
  cairo_restore(cr);
  setWorkMeter(nullptr);
  device->Watch(nullptr);
  device->setCairo(nullptr);
  // Lack of memory comes first, then the budget's error, then nesting.
  if (!error) error = budget.Error();
  return error ? error : NestingError(hits);
}
