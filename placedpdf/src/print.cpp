// SPDX-License-Identifier: GPL-2.0-or-later
#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "call_faults.h"
#include "dsc_edit.h"
#include "page_shape.h"
#include "placedpdf/placedpdf.h"
#include "print_job.h"

namespace {

// Runs one print call from its parameters to the released job: fonts are collected and offered to
// the client, the editor is made, and the pages are rendered through it. The order matters,
// because the editor is given the stream's entries, which the client's font procedure fills.
// Edited PostScript returns through Deliver to the client's write procedure. Failures travel as
// nonzero codes, and the first one ends the sequence.
constexpr size_t kWriteChunk = 64 * 1024;

// Offers every font to the client's procedures; a missing filter offers
// all, a missing stream procedure streams none. What the stream procedure
// answers is already in the stream: the entries PDFontStreamPS wrote.
int32_t AskAboutFonts(PrintJob* job) {
  const PdfPsParams* params = job->params;
  for (PdfFontRec* font : job->fonts) {
    PdfBool offered = 1;
    if (params->fontFilter) {
      if (const int32_t error = CallClient([&] { offered = params->fontFilter(font); })) {
        return error;
      }
    }
    if (!offered || !params->fontStream) continue;
    if (const int32_t error =
            CallClient([&] { params->fontStream(job->stream, font, job->params); })) {
      return error;
    }
  }
  return 0;
}

std::vector<PageBox> PageBoxes(const PrintJob& job) {
  std::vector<PageBox> boxes;
  for (const PrintPage& page : job.pages) {
    boxes.push_back({ShownWidth(page.shape), ShownHeight(page.shape)});
  }
  return boxes;
}

int32_t Deliver(const PrintJob& job, std::string_view postscript) {
  for (size_t done = 0; done < postscript.size();) {
    // 150000 bytes go out as 65536, 65536 and 18928; the cap also keeps the cast to int32_t in
    // range.
    const int32_t count = static_cast<int32_t>(std::min(kWriteChunk, postscript.size() - done));
    int32_t written = 0;
    const char* data = postscript.data() + done;
    if (const int32_t error =
            CallClient([&] { written = job.params->write(data, count, job.params); })) {
      return error;
    }
    // A short count is a failure, and the rest is not offered again.
    if (written != count) return PdfErrOutputWrite;
    done += static_cast<size_t>(count);
  }
  return 0;
}

int32_t MakeEditor(PrintJob* job) {
  try {
    // The callback keeps the bare job pointer, which holds because the job owns the editor.
    job->editor =
        std::make_unique<DscEditor>(PageBoxes(*job), job->stream->entries, kWriteChunk,
                                    [job](std::string_view piece) { return Deliver(*job, piece); });
    return 0;
  } catch (const std::bad_alloc&) {
    return PdfErrNoMemory;
  }
}

int32_t Print(PrintJob* job) {
  if (const int32_t error = PrepareFonts(job)) return error;
  if (const int32_t error = AskAboutFonts(job)) return error;
  if (const int32_t error = MakeEditor(job)) return error;
  return RenderPages(job);
}

}  // namespace

void PDDocPrintPages(PdfPsParams* params) {
  PLACEDPDF_ENTRY();
  PrintJob* job = nullptr;
  int32_t error = MakePrintJob(params, &job);
  if (!error) error = Print(job);
  // Runs on failure too, since a half-made job still marks its document busy; the raise comes
  // after it.
  DestroyPrintJob(job);
  if (error) ASRaise(error);
}
