/*
 * Acquires path, document and page in that order and stores each handle in *opened at once. A
 * raise part way therefore leaves ReleaseOpenedPage the handles acquired so far. Callers start
 * from an empty OpenedPage, because null marks what was not acquired.
 */
#include "opened_page.h"

#include "library_frame.h"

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

void ReleaseOpenedPage(OpenedPage* opened, FilterRecord* record) {
  if (opened->path) RunRelease(record, [&] { ASFileSysReleasePathName(nullptr, opened->path); });
  if (opened->page) RunRelease(record, [&] { PDPageRelease(opened->page); });
  // The document closes after its page, which belongs to it.
  if (opened->document) RunRelease(record, [&] { PDDocClose(opened->document); });
  *opened = {};
}
