#include "page_list_box.h"

#include "library_startup.h"
#include "page_geometry.h"
#include "pageplace/resource_ids.h"
#include "preview.h"
#include "quiet_release.h"

namespace {

constexpr uint32_t kPageDrawFlags = 6;
constexpr COLORREF kSeparatorColour = RGB(220, 220, 220);

// A one-pixel light grey line down the item's left edge.
void DrawSeparator(const DRAWITEMSTRUCT* item) {
  const RECT& cell = item->rcItem;
  HPEN pen = CreatePen(PS_SOLID, 0, kSeparatorColour);
  HGDIOBJ previous = SelectObject(item->hDC, pen);
  MoveToEx(item->hDC, cell.left, cell.top, nullptr);
  LineTo(item->hDC, cell.left, cell.bottom);
  SelectObject(item->hDC, previous);
  DeleteObject(pen);
}

void InvertCell(const DRAWITEMSTRUCT* item) {
  const RECT& cell = item->rcItem;
  PatBlt(item->hDC, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top, DSTINVERT);
}

// The page's matrix fitted into the cell and moved to its left edge. The
// cells begin at the top of the list, so there is nothing to move down.
PdfFixedMatrix CellMatrix(PdfPage page, const RECT& cell) {
  PdfFixedMatrix matrix = {};
  PDPageGetFlippedMatrix(page, &matrix);
  ScaleMatrix(&matrix, FitScale(PageBox(page, matrix), cell));
  matrix.h = static_cast<PdfFixed>(static_cast<uint32_t>(matrix.h) +
                                   (static_cast<uint32_t>(cell.left) << 16));
  return matrix;
}

// Runs inside DrawPage's frame; the port it makes stays in *port. False
// when the library makes no port.
bool DrawPageInFrame(const DRAWITEMSTRUCT* item, PdfPort* port) {
  PdfPage page = reinterpret_cast<PdfPage>(item->itemData);
  PdfFixedMatrix matrix = CellMatrix(page, item->rcItem);
  *port = AGMNewBitmapPort(item->hDC, &memoryProcs, nullptr);
  if (!*port) return false;
  AGMConcat(*port, &matrix, nullptr);
  PDPageDrawContents(page, *port, nullptr, kPageDrawFlags, nullptr, nullptr, nullptr, nullptr);
  return true;
}

// Draws the item's page into its cell. A library failure keeps what was
// drawn so far and goes no further. False when the library made no port, so
// that nothing was drawn.
bool DrawPage(const DRAWITEMSTRUCT* item) {
  PdfPort port = nullptr;
  bool portRefused = false;
  int32_t error = 0;
  RunInFrame([&] { portRefused = !DrawPageInFrame(item, &port); }, &error);
  if (port) ReleaseQuietly([&] { AGMDeletePort(port); });
  return !portRefused;
}

}  // namespace

BEGIN_MESSAGE_MAP(CPageListBox, CListBox)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

BOOL CPageListBox::AddPage(PdfPage page) {
  LRESULT index = SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(page));
  return index >= 0;
}

void CPageListBox::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemAction == ODA_DRAWENTIRE) {
    DrawSeparator(item);
    if (DrawPage(item) && (item->itemState & ODS_SELECTED)) InvertCell(item);
  } else if (item->itemAction == ODA_SELECT) {
    // A selected item is drawn inverted, so every change of the selection
    // flips the item between its two looks without drawing the page again.
    InvertCell(item);
  }
  DefWindowProc(WM_DRAWITEM, item->CtlID, reinterpret_cast<LPARAM>(item));
}

void CPageListBox::DeleteItem(LPDELETEITEMSTRUCT item) {
  PdfPage page = reinterpret_cast<PdfPage>(item->itemData);
  ReleaseQuietly([&] { PDPageRelease(page); });
  CListBox::DeleteItem(item);
}

BOOL CPageListBox::PreTranslateMessage(MSG* msg) {
  if (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MBUTTONDBLCLK) m_toolTip.RelayEvent(msg);
  return CListBox::PreTranslateMessage(msg);
}

// The tools' rectangles are the columns visible now, one more for a column
// cut at the right edge; they never move, only their texts change. Cells
// without width get no tools.
void CPageListBox::SetupToolTips() {
  m_toolTip.Create(this, 0);
  CRect cell, client;
  GetItemRect(GetTopIndex(), cell);
  GetClientRect(client);
  int width = cell.Width();
  m_columnCount = width > 0 ? client.Width() / width + 1 : 0;
  for (int32_t tool = 1; tool <= m_columnCount; ++tool) {
    m_toolTip.AddTool(this, "error", cell, static_cast<UINT_PTR>(tool));
    cell.OffsetRect(width, 0);
  }
  UpdateToolTips();
}

void CPageListBox::UpdateToolTips() {
  int top = GetTopIndex();
  CString format;
  if (!format.LoadString(IDS_PAGE_TIP)) return;
  for (int32_t tool = 1; tool <= m_columnCount; ++tool) {
    int pageNumber = top + tool;
    char text[WSPRINTF_LIMIT];
    bool shown = pageNumber <= GetCount();
    if (shown) wsprintfA(text, format, pageNumber);
    m_toolTip.UpdateTipText(shown ? text : nullptr, this, static_cast<UINT_PTR>(tool));
  }
}

void CPageListBox::OnHScroll(UINT code, UINT position, CScrollBar* scrollBar) {
  CListBox::OnHScroll(code, position, scrollBar);
  UpdateToolTips();
}
