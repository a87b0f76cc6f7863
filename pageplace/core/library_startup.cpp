// SPDX-License-Identifier: GPL-2.0-or-later
#include "library_startup.h"

#include "library_frame.h"
#include "platform_win32.h"

namespace {

// Starts and stops the two halves of the PDF library and supplies the callbacks it is handed.
// StartLibrary notes each completed step in a Startup outside the frame, so that after a raise it
// still knows which halves to shut down. The print callbacks get their file and font context from
// the PdfPsParams that CompletePrintRecords filled.
constexpr uint32_t kLibraryVersion = 0x10000;

struct Startup {
  bool drawingStarted;
  bool documentsStarted;
  bool versionFits;
};

void* PLACEDPDF_PROC Allocate(size_t size) { return ASmalloc(size); }
void PLACEDPDF_PROC Free(void* block) { ASfree(block); }

}  // namespace

bool StartLibrary() {
  Startup startup = {};
  RunIgnoringFailure([&] {
    // Only the low byte counts: an answer of 0x100 is a failure. PDFToolKitInit below is the other
    // way round, with 0 for success.
    startup.drawingStarted = (AGMInit() & 0xFF) != 0;
    if (!startup.drawingStarted) return;
    startup.documentsStarted = PDFToolKitInit() == 0;
    if (!startup.documentsStarted) return;
    startup.versionFits = ADKGetVersion() == kLibraryVersion;
  });
  if (startup.versionFits) return true;
  // Separate frames, so a raise in one shutdown does not skip the other.
  if (startup.drawingStarted) RunIgnoringFailure([] { AGMCleanup(); });
  if (startup.documentsStarted) RunIgnoringFailure([] { PDFToolKitTerm(); });
  return false;
}

void StopLibrary() {
  RunIgnoringFailure([] { AGMCleanup(); });
  RunIgnoringFailure([] { PDFToolKitTerm(); });
}

const PdfMemoryProcs memoryProcs = {Allocate, Free};

int32_t PLACEDPDF_PROC WriteProc(const char* data, int32_t count, void* record) {
  HMMIO file = static_cast<HMMIO>(static_cast<PdfPsParams*>(record)->clientFile);
  return mmioWrite(file, data, count);
}

PdfBool PLACEDPDF_PROC FontFilterProc(PdfFont font) {
  return PDFontGetSubtype(font) != ASAtomFromString("Type0") ? 1 : 0;
}

PdfBool PLACEDPDF_PROC FontStreamProc(PdfPsStream stream, PdfFont font, void* record) {
  if (!FontFilterProc(font)) return 0;
  return PDFontStreamPS(font, stream, static_cast<PdfPsParams*>(record)->fontContext);
}

PdfBool PLACEDPDF_PROC ZeroProc(void) { return 0; }
