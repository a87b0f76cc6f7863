// SPDX-License-Identifier: GPL-2.0-or-later
// The strip of page thumbnails in the import dialog: an owner-drawn,
// multi-column list box whose items are pages of the open document, each
// drawn by the PDF library at the size of its cell and kept as a picture
// while it stays unchanged, with a tooltip naming the page of every visible
// column.
#pragma once

#include <stdint.h>

#include "afxcmn.h"
#include "page_cells.h"
#include "placedpdf/types.h"

class CPageListBox : public CListBox {
 public:
  // Adds the page as the next item; the list releases it when the item is
  // deleted. FALSE when the list refuses the item (the page stays the
  // caller's).
  BOOL AddPage(PdfPage page);

  // Makes the tooltip control and one tool per column that can be visible.
  void SetupToolTips();
  // Names the page each column shows now, "Page N"; a column past the last
  // page gets no tip.
  void UpdateToolTips();

  BOOL PreTranslateMessage(MSG* msg) override;
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void DeleteItem(LPDELETEITEMSTRUCT item) override;

 protected:
  afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar);

  DECLARE_MESSAGE_MAP()

 private:
  bool DrawCell(const DRAWITEMSTRUCT* item);

  int32_t m_columnCount = 0;
  CToolTipCtrl m_toolTip;
  PageCells m_cells;
};
