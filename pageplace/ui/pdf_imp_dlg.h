// SPDX-License-Identifier: GPL-2.0-or-later
// The "Import PDF" dialog: the pages of the open document as a strip of
// thumbnails, a status line naming the selected page, and the choice of the
// preview resolution. Context help goes to the host.
#pragma once

#include <stdint.h>

#include "afxwin.h"
#include "filter_api/filter_record.h"
#include "page_list_box.h"
#include "placedpdf/types.h"

class CPDFImpDlg : public CDialog {
 public:
  CPDFImpDlg(FilterRecord* record, PdfDocument doc, CWnd* parent);

  // After DoModal: true when a library failure ended the dialog while it
  // filled the strip; the library's error code is then in *error.
  bool FailedWith(int32_t* error) const;

  // Shows "Selected Page: N of M" for the list's selection and renames the
  // strip's tooltips.
  afx_msg void UpdateStatusLine();

  CStatic m_statusLine;
  CPageListBox m_pageList;
  int32_t m_selectedPage = 0;
  int32_t m_resolutionIndex = -1;
  int32_t m_pageCount = 0;
  PdfDocument m_doc;
  FilterRecord* m_record;
  char m_helpPath[MAX_PATH] = {};

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  afx_msg void OnPageListDblClk();
  afx_msg LRESULT OnHelpRequest(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnContextMenuRequest(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  bool FillPageList(int32_t* error);
  void FillInFrame(PdfPage* firstPage, PdfPage* pending);

  bool m_failed = false;
  int32_t m_failure = 0;
};
