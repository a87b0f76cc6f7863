// SPDX-License-Identifier: GPL-2.0-or-later
#include "pdf_imp_dlg.h"

#include "column_width.h"
#include "filter_api/host_services.h"
#include "module_state.h"
#include "page_geometry.h"
#include "pageplace/resource_ids.h"
#include "quiet_release.h"

namespace {

// What a dialog that a library failure ended hands back from DoModal.
constexpr int kEndedByFailure = IDABORT;

}  // namespace

BEGIN_MESSAGE_MAP(CPDFImpDlg, CDialog)
ON_LBN_SELCHANGE(IDC_PAGE_LIST, UpdateStatusLine)
ON_LBN_DBLCLK(IDC_PAGE_LIST, OnPageListDblClk)
ON_MESSAGE(WM_HELP, OnHelpRequest)
ON_MESSAGE(WM_CONTEXTMENU, OnContextMenuRequest)
END_MESSAGE_MAP()

CPDFImpDlg::CPDFImpDlg(FilterRecord* record, PdfDocument doc, CWnd* parent)
    : CDialog(IDD_IMPORT_PDF, parent), m_doc(doc), m_record(record) {}

bool CPDFImpDlg::FailedWith(int32_t* error) const {
  if (m_failed) *error = m_failure;
  return m_failed;
}

void CPDFImpDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_STATUS_LINE, m_statusLine);
  DDX_Control(dx, IDC_PAGE_LIST, m_pageList);
  DDX_LBIndex(dx, IDC_PAGE_LIST, m_selectedPage);
  DDX_CBIndex(dx, IDC_RESOLUTION, m_resolutionIndex);
}

BOOL CPDFImpDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_record->services->GetHelpPath(m_record, m_helpPath, sizeof m_helpPath);
  m_helpPath[sizeof m_helpPath - 1] = '\0';
  int32_t error = 0;
  if (!FillPageList(&error)) {
    // The failure cannot travel through the modal loop: the dialog ends and
    // keeps the error for the driver.
    m_failed = true;
    m_failure = error;
    EndDialog(kEndedByFailure);
    return FALSE;
  }
  UpdateData(FALSE);
  m_pageList.SetupToolTips();
  UpdateStatusLine();
  return TRUE;
}

// Fills the strip inside a frame of the library. Page 0, which gives the
// cells their size, and a page the list refused are released here on both
// ways out; the pages in the list go with its items.
bool CPDFImpDlg::FillPageList(int32_t* error) {
  PdfPage firstPage = nullptr;
  PdfPage pending = nullptr;
  bool filled = RunInFrame([&] { FillInFrame(&firstPage, &pending); }, error);
  if (firstPage) ReleaseQuietly([&] { PDPageRelease(firstPage); });
  if (pending) ReleaseQuietly([&] { PDPageRelease(pending); });
  return filled;
}

void CPDFImpDlg::FillInFrame(PdfPage* firstPage, PdfPage* pending) {
  CRect client;
  m_pageList.GetClientRect(client);
  // Room for the horizontal scroll bar below the items.
  int itemHeight = client.bottom - GetSystemMetrics(SM_CYHSCROLL);

  *firstPage = PDDocAcquirePage(m_doc, 0);
  if (!*firstPage) ASRaise(kFilterFailure);
  PdfFixedMatrix matrix = {};
  PDPageGetFlippedMatrix(*firstPage, &matrix);
  PdfFixedRect box = PageBox(*firstPage, matrix);
  PDPageRelease(*firstPage);
  *firstPage = nullptr;

  m_pageList.SendMessage(LB_SETITEMHEIGHT, 0, MAKELPARAM(itemHeight, 0));
  m_pageList.SetColumnWidth(ColumnWidth(box, itemHeight));

  m_pageCount = PDDocGetNumPages(m_doc);
  for (int32_t index = 0; index < m_pageCount; ++index) {
    *pending = PDDocAcquirePage(m_doc, index);
    if (!*pending) ASRaise(kFilterFailure);
    if (!m_pageList.AddPage(*pending)) break;
    *pending = nullptr;
  }
  if (!(m_selectedPage < m_pageCount)) m_selectedPage = 0;
}

void CPDFImpDlg::UpdateStatusLine() {
  CString format;
  format.LoadString(IDS_SELECTED_PAGE);
  char line[WSPRINTF_LIMIT];
  wsprintfA(line, format, m_pageList.GetCurSel() + 1, m_pageCount);
  m_statusLine.SetWindowText(line);
  m_pageList.UpdateToolTips();
}

void CPDFImpDlg::OnPageListDblClk() { OnOK(); }

LRESULT CPDFImpDlg::OnHelpRequest(WPARAM wParam, LPARAM lParam) {
  m_record->services->ShowHelp(moduleInstance, m_helpPath, wParam, lParam, IDD_IMPORT_PDF);
  return 0;
}

LRESULT CPDFImpDlg::OnContextMenuRequest(WPARAM wParam, LPARAM lParam) {
  m_record->services->ShowContextHelp(moduleInstance, m_helpPath, wParam, lParam, IDD_IMPORT_PDF);
  return 0;
}
