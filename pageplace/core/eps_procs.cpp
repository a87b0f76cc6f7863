/*
 * Carries the print's output bytes to a multimedia file and decides which fonts are streamed. The
 * job's state reaches WriteProc and FontStreamProc through the PdfPsParams they are given as
 * record.
 */
#include "eps_procs.h"

#include "platform_win32.h"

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
