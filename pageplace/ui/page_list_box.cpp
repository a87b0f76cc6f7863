// SPDX-License-Identifier: GPL-2.0-or-later
#include "page_list_box.h"

#include <math.h>

#include <algorithm>

#include "library_startup.h"
#include "page_geometry.h"
#include "page_cells.h"
#include "pageplace/resource_ids.h"
#include "preview.h"
#include "quiet_release.h"

namespace {

constexpr uint32_t kPageDrawFlags = 6;
constexpr COLORREF kSeparatorColour = RGB(220, 220, 220);
// A page that runs further over its cell is drawn in the list itself.
constexpr LONG kMaxPictureCells = 4;

// A one-pixel light grey line down the cell's left edge.
void DrawSeparator(HDC dc, const RECT& cell) {
  HPEN pen = CreatePen(PS_SOLID, 0, kSeparatorColour);
  HGDIOBJ previous = SelectObject(dc, pen);
  MoveToEx(dc, cell.left, cell.top, nullptr);
  LineTo(dc, cell.left, cell.bottom);
  SelectObject(dc, previous);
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

// The pixels the page covers, fitted into the cell by the fit rule, from
// the cell's top-left corner: it may run over the cell. Runs in a frame of
// the caller's.
SIZE PageExtent(PdfPage page, const RECT& cell) {
  PdfFixedMatrix matrix = {};
  PDPageGetFlippedMatrix(page, &matrix);
  const PdfFixedRect box = PageBox(page, matrix);
  const double scale = FitScale(box, cell) / 65536.0 / 65536.0;
  return {static_cast<LONG>(ceil(BoxWidth(box) * scale)),
          static_cast<LONG>(ceil(BoxHeight(box) * scale))};
}

// Runs inside DrawPage's frame; the port it makes stays in *port. False
// when the library makes no port.
bool DrawPageInFrame(HDC dc, const RECT& cell, PdfPage page, PdfPort* port) {
  PdfFixedMatrix matrix = CellMatrix(page, cell);
  *port = AGMNewBitmapPort(dc, &memoryProcs, nullptr);
  if (!*port) return false;
  AGMConcat(*port, &matrix, nullptr);
  PDPageDrawContents(page, *port, nullptr, kPageDrawFlags, nullptr, nullptr, nullptr, nullptr);
  return true;
}

enum class Drawn { Whole, InPart, NoPort };

// Draws the page into the cell. A library failure keeps what was drawn so
// far and goes no further.
Drawn DrawPage(HDC dc, const RECT& cell, PdfPage page) {
  PdfPort port = nullptr;
  bool portRefused = false;
  int32_t error = 0;
  RunInFrame([&] { portRefused = !DrawPageInFrame(dc, cell, page, &port); }, &error);
  if (port) ReleaseQuietly([&] { AGMDeletePort(port); });
  if (portRefused) return Drawn::NoPort;
  return error ? Drawn::InPart : Drawn::Whole;
}

// The picture starts as the list holds the cell now: its background and what
// a page beside it ran into it. Only the part inside the list's client area
// is read: a context of Windows gives other windows' pixels, or none, past
// it, and the picture keeps its white there.
void TakeBackground(const DRAWITEMSTRUCT* item, const RECT& client, HDC picture) {
  const RECT& cell = item->rcItem;
  RECT shown = {};
  if (!IntersectRect(&shown, &cell, &client)) return;
  BitBlt(picture, shown.left - cell.left, shown.top - cell.top, shown.right - shown.left,
         shown.bottom - shown.top, item->hDC, shown.left, shown.top, SRCCOPY);
}

// The cell's part of the picture replaces the cell; the parts where the page
// ran over the cell, on white, are laid over what lies there with an AND of
// the pixels, so that their white leaves it as it was.
void PutPicture(const DRAWITEMSTRUCT* item, const PageCells::Kept& picture) {
  const RECT& cell = item->rcItem;
  const int width = cell.right - cell.left, height = cell.bottom - cell.top;
  BitBlt(item->hDC, cell.left, cell.top, width, height, picture.dc, 0, 0, SRCCOPY);
  if (picture.size.cx > width)
    BitBlt(item->hDC, cell.right, cell.top, picture.size.cx - width, picture.size.cy, picture.dc,
           width, 0, SRCAND);
  if (picture.size.cy > height)
    BitBlt(item->hDC, cell.left, cell.bottom, width, picture.size.cy - height, picture.dc, 0,
           height, SRCAND);
}

// The size of the cell's picture: the cell, and what the page runs over it,
// within kMaxPictureCells cells each way; {0, 0} when the page runs further
// or the library cannot measure it.
SIZE PictureSize(const DRAWITEMSTRUCT* item) {
  const RECT& cell = item->rcItem;
  const LONG width = cell.right - cell.left, height = cell.bottom - cell.top;
  SIZE extent = {0, 0};
  int32_t error = 0;
  RunInFrame([&] { extent = PageExtent(reinterpret_cast<PdfPage>(item->itemData), cell); }, &error);
  if (error || width <= 0 || height <= 0 || extent.cx > kMaxPictureCells * width ||
      extent.cy > kMaxPictureCells * height)
    return {0, 0};
  return {std::max(width, extent.cx), std::max(height, extent.cy)};
}

}  // namespace

BEGIN_MESSAGE_MAP(CPageListBox, CListBox)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

BOOL CPageListBox::AddPage(PdfPage page) {
  LRESULT index = SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(page));
  return index >= 0;
}

// The separator and the page are drawn into a picture of the cell that
// starts as the list's cell, and the picture is put into the list; a cell
// whose picture is kept is only put into the list again. Only a page drawn
// whole is kept; one without a picture is drawn in the list itself. False
// when the library made no port, so that no page was drawn.
bool CPageListBox::DrawCell(const DRAWITEMSTRUCT* item) {
  const RECT& cell = item->rcItem;
  const int width = cell.right - cell.left, height = cell.bottom - cell.top;
  PdfPage page = reinterpret_cast<PdfPage>(item->itemData);
  if (const PageCells::Kept kept = m_cells.Find(item->itemID, width, height); kept.dc) {
    PutPicture(item, kept);
    return true;
  }
  const SIZE size = PictureSize(item);
  const PageCells::Kept picture =
      size.cx > 0 ? m_cells.Make(item->hDC, item->itemID, width, height, size) : PageCells::Kept{};
  if (!picture.dc) {
    DrawSeparator(item->hDC, cell);
    return DrawPage(item->hDC, cell, page) != Drawn::NoPort;
  }
  const RECT inPicture = {0, 0, width, height};
  CRect client;
  GetClientRect(client);
  TakeBackground(item, client, picture.dc);
  DrawSeparator(picture.dc, inPicture);
  const Drawn drawn = DrawPage(picture.dc, inPicture, page);
  PutPicture(item, picture);
  if (drawn != Drawn::Whole) m_cells.Forget(item->itemID);
  return drawn != Drawn::NoPort;
}

void CPageListBox::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemAction == ODA_DRAWENTIRE) {
    if (DrawCell(item) && (item->itemState & ODS_SELECTED)) InvertCell(item);
  } else if (item->itemAction == ODA_SELECT) {
    // A selected item is drawn inverted, so every change of the selection
    // flips the item between its two looks without drawing the page again.
    InvertCell(item);
  }
  DefWindowProc(WM_DRAWITEM, item->CtlID, reinterpret_cast<LPARAM>(item));
}

void CPageListBox::DeleteItem(LPDELETEITEMSTRUCT item) {
  m_cells.Forget(item->itemID);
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
