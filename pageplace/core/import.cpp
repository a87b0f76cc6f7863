/*
 * Imports a page in one framed sequence: open, fill in the size, render the preview and, unless
 * FlagPreview is set, write the EPS. A raise skips the remaining steps, but the release and the
 * final progress call still run.
 */
#include "commands.h"
#include "eps_output.h"
#include "library_frame.h"
#include "opened_page.h"
#include "page_info.h"
#include "preview.h"
#include "silent_auth.h"

int DoImport(FilterRecord* record, PageSelection* selection) {
  OpenedPage opened = {};
  RunMapped(record, [&] {
    OpenPage(record->filePath, SilentAuthProc, selection->pageIndex, &opened);
    FillPageInfo(record, opened.page, selection);
    RenderPreview(record, opened.page, selection);
    if (!(record->flags & FlagPreview)) WritePageEps(record, opened.document, selection->pageIndex);
  });
  ReleaseOpenedPage(&opened, record);
  if (record->progressProc) record->progressProc(100, record->progressData);
  return record->status == 0;
}
