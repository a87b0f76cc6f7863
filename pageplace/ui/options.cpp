// SPDX-License-Identifier: GPL-2.0-or-later
// The options command: the document opened with the password prompt, its
// permission checked, and the import dialog run on it.
#include "options.h"

#include "authorisation.h"
#include "commands.h"
#include "library_frame.h"
#include "pageplace/resource_ids.h"
#include "pdf_imp_dlg.h"
#include "prompt_auth.h"

namespace {

// Runs inside DoOptions' frame; what it opens stays in *opened.
void OpenForOptions(const char* filePath, OpenedPage* opened) {
  OpenDocument(filePath, PromptAuthProc, opened);
  // A document that may not be placed makes the library raise.
  PDDocCheckPermission(opened->document, kPlacePermission);
}

// Runs the dialog on the open document, outside any frame: the dialog ends
// itself on a failure and hands the error back. The dialog and the pages in
// its strip are gone when this returns. False, with the error, on failure; a
// dialog that could not be made counts as the filter's own failure.
bool RunImportDialog(FilterRecord* record, PdfDocument document, PageSelection* selection,
                     bool* accepted, int32_t* error) {
  CPDFImpDlg dialog(record, document, CWnd::FromHandle(record->parentWindow));
  dialog.m_selectedPage = selection->pageIndex;
  dialog.m_resolutionIndex = selection->resolutionIndex;
  INT_PTR result = dialog.DoModal();
  if (dialog.FailedWith(error)) return false;
  if (result == -1) {
    *error = kFilterFailure;
    return false;
  }
  if (result != IDCANCEL) {
    selection->resolutionIndex = dialog.m_resolutionIndex;
    selection->pageIndex = dialog.m_selectedPage;
    *accepted = true;
  }
  return true;
}

bool IsDocumentError(int32_t error, int32_t documentError) {
  return PdfErrorSystem(error) == PdfErrorSystem(documentError) &&
         PdfErrorNumber(error) == PdfErrorNumber(documentError);
}

// The two failures the user is told about, then the status.
void ReportFailure(int32_t error, FilterRecord* record) {
  if (IsDocumentError(error, PdfErrPassword)) AfxMessageBox(IDS_WRONG_PASSWORD, MB_OK);
  if (IsDocumentError(error, PdfErrPermission)) AfxMessageBox(IDS_NO_PERMISSION, MB_OK);
  MapLibraryError(static_cast<uint32_t>(error), record);
}

}  // namespace

int DoOptions(FilterRecord* record, PageSelection* selection) {
  OpenedPage opened = {};
  bool accepted = false;
  int32_t error = 0;
  bool ran = RunInFrame([&] { OpenForOptions(record->filePath, &opened); }, &error) &&
             RunImportDialog(record, opened.document, selection, &accepted, &error);
  if (!ran) ReportFailure(error, record);
  ReleaseOpenedPage(&opened, record);
  return accepted && record->status == 0 ? 1 : 0;
}
