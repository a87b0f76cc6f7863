// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands.h"

#include "authorisation.h"
#include "eps_output.h"
#include "filter_api/host_services.h"
#include "filter_memory/filter_memory.h"
#include "library_frame.h"
#include "page_geometry.h"
#include "preview.h"

// Runs the info, import and release commands on one page of a document. The drivers open the page
// inside a library frame but keep its handles in an OpenedPage of their own, so a jump out of the
// frame loses none of them and ReleaseOpenedPage runs on both ways out. Failures collect in
// record->status, where the first one stays, and the info and import drivers derive their result
// from it.
void OpenDocument(const char* filePath, PdfAuthProc authorise, OpenedPage* opened) {
  opened->path = ASPathFromPlatformPath(filePath);
  if (!opened->path) ASRaise(kFilterFailure);
  opened->document = PDDocOpen(opened->path, nullptr, authorise, 1);
  if (!opened->document) ASRaise(kFilterFailure);
}

void OpenPage(const char* filePath, PdfAuthProc authorise, int32_t pageIndex, OpenedPage* opened) {
  OpenDocument(filePath, authorise, opened);
  opened->page = PDDocAcquirePage(opened->document, pageIndex);
  if (!opened->page) ASRaise(kFilterFailure);
}

// Each release has a frame of its own, so one that fails does not keep the next from running. The
// page goes before the document it belongs to, and clearing the struct makes a second call do
// nothing.
void ReleaseOpenedPage(OpenedPage* opened, FilterRecord* record) {
  if (opened->path) RunRelease(record, [&] { ASFileSysReleasePathName(nullptr, opened->path); });
  if (opened->page) RunRelease(record, [&] { PDPageRelease(opened->page); });
  if (opened->document) RunRelease(record, [&] { PDDocClose(opened->document); });
  *opened = {};
}

void FillPageInfo(FilterRecord* record, PdfPage page, const PageSelection* selection) {
  double scale = ResolutionScale(selection->resolutionIndex);
  PdfFixedMatrix matrix = {};
  PDPageGetFlippedMatrix(page, &matrix);
  PdfFixedRect box = PageBox(page, matrix);
  // The size is brought to whole points before scaling, and the cast then drops the fraction: 595
  // points at a scale of 1.5 give 892.5, stored as 892.
  record->width = static_cast<int32_t>(WholePoints(BoxWidth(box)) * scale);
  record->height = static_cast<int32_t>(WholePoints(BoxHeight(box)) * scale);
  record->bitsPerPixel = 24;
  record->rowBitsPerPixel = 24;
  record->infoA = 1;
  record->infoB = 1;
  record->infoC = 0;
  record->infoD = 1;
  record->paletteSize = 0;
  record->xResolution = 0;
  record->yResolution = 0;
}

int DoGetInfo(FilterRecord* record, PageSelection* selection) {
  record->infoA = 1;
  OpenedPage opened = {};
  int32_t error = 0;
  bool answered = RunInFrame(
      [&] {
        OpenPage(record->filePath, SilentAuthProc, selection->pageIndex, &opened);
        FillPageInfo(record, opened.page, selection);
      },
      &error);
  // A document that the remembered password does not open leaves the status
  // as it is here; the import reports that failure.
  bool notAuthorised = PdfErrorSystem(error) == PdfErrorSystem(PdfErrPassword) &&
                       PdfErrorNumber(error) == PdfErrorNumber(PdfErrPassword);
  // When opening raises the password error, the status stays 0 and the command still answers 1,
  // with infoA set above and the other info fields untouched.
  if (!answered && !notAuthorised) MapLibraryError(static_cast<uint32_t>(error), record);
  ReleaseOpenedPage(&opened, record);
  return record->status == 0;
}

int DoImport(FilterRecord* record, PageSelection* selection) {
  OpenedPage opened = {};
  RunMapped(record, [&] {
    OpenPage(record->filePath, SilentAuthProc, selection->pageIndex, &opened);
    FillPageInfo(record, opened.page, selection);
    RenderPreview(record, opened.page, selection);
    if (!(record->flags & FlagPreview)) WritePageEps(record, opened.document, selection->pageIndex);
  });
  ReleaseOpenedPage(&opened, record);
  // Reached after a failed import too, because RunMapped stores the failure in the status and
  // returns.
  if (record->progressProc) record->progressProc(100, record->progressData);
  return record->status == 0;
}

void ReleaseOutputFile(FilterRecord* record) {
  if (!record->tempFileRef) return;
  TempFileId* block = static_cast<TempFileId*>(record->tempFileRef);
  record->services->ReleaseTempFile(*block);
  FilterFree(block);
  // Clearing the reference lets both DoRelease and the next import call this without freeing the
  // block twice.
  record->tempFileRef = nullptr;
}

int DoRelease(FilterRecord* record) {
  ReleaseOutputFile(record);
  ForgetPassword();
  return 1;
}
