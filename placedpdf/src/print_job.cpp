// SPDX-License-Identifier: GPL-2.0-or-later
#include "print_job.h"

#include <PDFDoc.h>
#include <cairo-ps.h>

#include <algorithm>
#include <memory>
#include <new>

#include "cairo_error.h"
#include "engine.h"
#include "frames_internal.h"
#include "page_model.h"

namespace {

// What PostScript cannot show (translucency) becomes an image at this
// resolution: enough for print proofs, and a quarter of the bytes of 300.
constexpr double kFallbackDpi = 150;
// A print may do what a drawing of the page at this resolution may: the
// finest preview a client draws before it prints.
constexpr double kBudgetDpi = 300;

// Pages count from 0 and lastPage is included: with 5 pages, 0 to 4 passes and 0 to 5 is
// PdfErrPageRange.
int32_t CheckRange(const PdfPageRange& range, int pageCount) {
  if (range.pageSet != PdfAllPages) return PdfErrBadParameter;
  if (range.firstPage < 0 || range.firstPage > range.lastPage || range.lastPage >= pageCount) {
    return PdfErrPageRange;
  }
  return 0;
}

int32_t CheckParams(const PdfPsParams* params) {
  if (!params || params->size != sizeof(PdfPsParams) || !params->write) return PdfErrBadParameter;
  const PdfDocumentRec* document = params->document;
  // The registry is asked before the document is read, so an unknown handle is never followed. A
  // busy document already has a job and is refused.
  if (!Documents().Has(document) || document->busy) return PdfErrBadParameter;
  if (!document->engine) return PdfErrPassword;
  const PdfPrintParams* print = params->printParams;
  if (!print || print->size != sizeof(PdfPrintParams) || !print->ranges || print->rangeCount < 1) {
    return PdfErrBadParameter;
  }
  const int pageCount = document->engine->pdf->getNumPages();
  for (int32_t i = 0; i < print->rangeCount; ++i) {
    if (const int32_t error = CheckRange(print->ranges[i], pageCount)) return error;
  }
  return 0;
}

Page* EnginePage(const PrintJob& job, int index) {
  try {
    // The engine counts pages from 1 and the job from 0, so index 0 asks for page 1.
    return job.document->engine->pdf->getPage(index + 1);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

int32_t AddPage(PrintJob* job, int index) {
  Page* page = EnginePage(*job, index);
  if (!page) return PdfErrDamaged;
  job->pages.push_back({index, page, ShapeOf(page)});
  return 0;
}

// Pages keep the order of the ranges, and a page named by two ranges is added, and so printed,
// twice.
int32_t AddPages(PrintJob* job) {
  const PdfPrintParams* print = job->params->printParams;
  for (int32_t i = 0; i < print->rangeCount; ++i) {
    for (int page = print->ranges[i].firstPage; page <= print->ranges[i].lastPage; ++page) {
      if (const int32_t error = AddPage(job, page)) return error;
    }
  }
  return 0;
}

// Fonts of different pages that agree in these three fields become one handle, so the client is
// asked about them once.
bool SameFont(const PdfFontRec& a, const PdfFontRec& b) {
  return a.name == b.name && a.subtype == b.subtype && a.embedded == b.embedded;
}

bool Known(const PrintJob& job, const PdfFontRec& font) {
  return std::any_of(job.fonts.begin(), job.fonts.end(),
                     [&](const PdfFontRec* known) { return SameFont(*known, font); });
}

int32_t AddFont(PrintJob* job, PdfFontRec&& found) {
  if (Known(*job, found)) return 0;
  auto font = std::make_unique<PdfFontRec>(std::move(found));
  // The job's list takes the pointer before the registry does. If Add then fails, DestroyPrintJob
  // still finds the font and deletes it.
  job->fonts.push_back(font.get());
  return Fonts().Add(font.release()) ? 0 : PdfErrNoMemory;
}

// The renderer's output goes on to the editor as it comes. A failure stops
// the renderer and is kept for after it has returned.
cairo_status_t PassOnPostScript(void* closure, const unsigned char* data, unsigned int length) {
  auto* job = static_cast<PrintJob*>(closure);
  // After the first failure nothing more reaches the editor, and the first error code is kept.
  if (job->writeError) return CAIRO_STATUS_WRITE_ERROR;
  // The caller is cairo, which is C code, so no exception may leave this function.
  try {
    job->writeError = job->editor->Feed({reinterpret_cast<const char*>(data), length});
  } catch (const std::bad_alloc&) {
    job->writeError = PdfErrNoMemory;
  }
  return job->writeError ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

bool Cancelled(PrintJob* job, int32_t* error) {
  const PdfCancelProc cancel = job->params->cancel;
  if (!cancel) return false;
  PdfBool answer = 0;
  *error = CallClient([&] { answer = cancel(); });
  // An error from the call itself outranks the client's answer; without a cancel procedure the job
  // is never cancelled.
  if (!*error && answer) *error = PdfErrCancelled;
  return *error != 0;
}

int32_t RenderPage(const PrintJob& job, const PrintPage& page, cairo_surface_t* surface,
                   cairo_t* cr) {
  // Each page has its own size, and cairo wants it set before anything is drawn on that page.
  cairo_ps_surface_set_size(surface, ShownWidth(page.shape), ShownHeight(page.shape));
  const double scale = kBudgetDpi / 72;
  // A page of 612 by 792 points at 300/72 comes to 2550 by 3300, a budget of 8,415,000 pixels.
  const double pixels = ShownWidth(page.shape) * scale * ShownHeight(page.shape) * scale;
  if (const int32_t error =
          RenderEnginePage(job.document->engine, page.page, cr, true, pixels, scale)) {
    return error;
  }
  cairo_show_page(cr);
  return 0;
}

int32_t RenderAll(PrintJob* job, cairo_surface_t* surface) {
  cairo_t* cr = cairo_create(surface);
  int32_t error = 0;
  for (const PrintPage& page : job->pages) {
    if (Cancelled(job, &error) || (error = RenderPage(*job, page, surface, cr))) break;
  }
  // A cairo context keeps its first error and ignores later drawing, so one look after the loop
  // covers every page.
  if (!error) error = ErrorOfCairo(cairo_status(cr));
  cairo_destroy(cr);
  return error;
}

}  // namespace

int32_t MakePrintJob(PdfPsParams* params, PrintJob** job) {
  // A refusal here leaves *job untouched and the document's busy mark as it was, so a job already
  // running on it is not disturbed.
  if (const int32_t error = CheckParams(params)) return error;
  *job = new (std::nothrow) PrintJob;
  if (!*job) return PdfErrNoMemory;
  (*job)->params = params;
  (*job)->document = params->document;
  (*job)->document->busy = true;
  // From here on a failure still hands the job back through *job, and the caller must pass it to
  // DestroyPrintJob to clear the busy mark.
  try {
    return AddPages(*job);
  } catch (const std::bad_alloc&) {
    return PdfErrNoMemory;
  }
}

int32_t PrepareFonts(PrintJob* job) {
  try {
    for (const PrintPage& page : job->pages) {
      std::vector<PdfFontRec> fonts;
      if (const int32_t error = PageFonts(job->document->engine, page.index, &fonts)) return error;
      for (PdfFontRec& found : fonts) {
        if (const int32_t error = AddFont(job, std::move(found))) return error;
      }
    }
    job->stream = new PdfPsStreamRec;
    // The stream is already in the job when registration fails, so DestroyPrintJob deletes it.
    if (!Streams().Add(job->stream)) return PdfErrNoMemory;
    return 0;
  } catch (const std::bad_alloc&) {
    return PdfErrNoMemory;
  }
}

int32_t RenderPages(PrintJob* job) {
  // There is a first page because CheckParams demands at least one range and CheckRange refuses an
  // empty one.
  const PageShape& first = job->pages.front().shape;
  cairo_surface_t* surface = cairo_ps_surface_create_for_stream(
      PassOnPostScript, job, ShownWidth(first), ShownHeight(first));
  // An EPS file may hold one page only, and cairo needs to know before drawing starts.
  if (job->pages.size() == 1) cairo_ps_surface_set_eps(surface, 1);
  cairo_surface_set_fallback_resolution(surface, kFallbackDpi, kFallbackDpi);
  int32_t error = RenderAll(job, surface);
  // Finishing can still send output through PassOnPostScript, so writeError is read only after it,
  // while the job and its editor are alive.
  cairo_surface_finish(surface);
  // Cairo would report just a write error; the kept code says what really stopped the output.
  if (job->writeError) error = job->writeError;
  if (!error) error = ErrorOfCairo(cairo_surface_status(surface));
  cairo_surface_destroy(surface);
  if (error) return error;
  try {
    return job->editor->Finish();
  } catch (const std::bad_alloc&) {
    return PdfErrNoMemory;
  }
}

void DestroyPrintJob(PrintJob* job) {
  if (!job) return;
  job->document->busy = false;
  for (PdfFontRec* font : job->fonts) {
    // Each handle leaves its registry before its memory goes, so a lookup never meets a freed
    // font.
    Fonts().Remove(font);
    delete font;
  }
  if (job->stream) Streams().Remove(job->stream);
  delete job->stream;
  delete job;
}
