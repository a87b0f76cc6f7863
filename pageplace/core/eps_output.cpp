// SPDX-License-Identifier: GPL-2.0-or-later
#include "eps_output.h"

#include <string.h>

#include "commands.h"
#include "eps_records.h"
#include "filter_api/host_services.h"
#include "filter_memory/filter_memory.h"
#include "library_frame.h"
#include "platform_win32.h"

namespace {

// Prints one page as PostScript into a temporary file of the host and passes the file's path over
// as the import's output. WritePageEps owns this struct and runs the steps in an inner frame; each
// step stores what it opens here at once, so the clean-up can run after success and failure alike.
// The block with the file's id is attached to the record instead, because it must outlive the call
// until ReleaseOutputFile.
struct EpsPrint {
  HMMIO file;
  PdfFontDownloadContext context;
  char* path;
};

// The records point to one another and to range, all locals here, so printing has to finish before
// this returns. The context is created from psParams first, since CompletePrintRecords stores it
// there.
void PrintPage(PdfDocument document, int32_t pageIndex, EpsPrint* print) {
  PdfPageRange range = {pageIndex, pageIndex, PdfAllPages};
  PdfPrintParams printParams;
  PdfPsParams psParams;
  InitPrintParams(&printParams, &range, 1, 1);
  InitPsParams(&psParams, &printParams, document);
  print->context = PDFontDownloadContextCreate(&psParams);
  CompletePrintRecords(&printParams, &psParams, print->context, print->file);
  PDDocPrintPages(&psParams);
  PDFontDownloadContextDestroy(print->context);
  // Null tells WritePageEps that the context is already gone, so it is not destroyed twice.
  print->context = nullptr;
}

void HandOver(FilterRecord* record, TempFileId id, EpsPrint* print) {
  print->path = static_cast<char*>(FilterCalloc(MAX_PATH, 1, "path buffer"));
  if (!print->path) FailWith(record, StatusNoMemory);
  const HostServices* services = record->services;
  // A path that fills the whole buffer has no room for its end.
  if (!services->GetTempFilePath(id, print->path, MAX_PATH) || !memchr(print->path, 0, MAX_PATH))
    FailWith(record, StatusOutputPath);
  if (!services->AttachOutputFile(record->hostContext, id, print->path, lstrlenA(print->path)))
    ASRaise(kFilterFailure);
}

// Runs inside WritePageEps's frame; what it opens stays in *print.
void WriteToTempFile(FilterRecord* record, PdfDocument document, int32_t pageIndex,
                     EpsPrint* print) {
  // An earlier import's file that the host never released would otherwise
  // be lost with its block.
  ReleaseOutputFile(record);
  TempFileId* id =
      static_cast<TempFileId*>(FilterCalloc(1, sizeof(TempFileId), "temporary file block"));
  if (!id) FailWith(record, StatusNoMemory);
  // Attached before the file is created, so that a failure from here on leaves the block where
  // ReleaseOutputFile finds it.
  record->tempFileRef = id;
  print->file = record->services->CreateTempFile(id, 0);
  if (!print->file) FailWith(record, StatusCreateFile);
  PrintPage(document, pageIndex, print);
  HandOver(record, *id, print);
}

}  // namespace

void WritePageEps(FilterRecord* record, PdfDocument document, int32_t pageIndex) {
  EpsPrint print = {};
  int32_t error = 0;
  bool written = RunInFrame([&] { WriteToTempFile(record, document, pageIndex, &print); }, &error);
  if (print.context) RunIgnoringFailure([&] { PDFontDownloadContextDestroy(print.context); });
  if (print.file) record->services->CloseTempFile(print.file);
  FilterFree(print.path);
  // Raised only after the clean-up, as the jump to the caller's frame skips the rest. A library
  // error arrives there as code 1, which maps to StatusFailed if no status is set yet.
  if (!written) ASRaise(kFilterFailure);
}
