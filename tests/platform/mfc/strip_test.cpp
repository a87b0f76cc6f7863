// SPDX-License-Identifier: GPL-2.0-or-later
#include <map>
#include <string>
#include <vector>

#include "mfc_fixture.h"

namespace {

// Runs a dialog with an owner-drawn, horizontally scrolling list and checks what a user would
// notice: the status line, cell pixels, tooltips, and the help and context menu requests. Each
// test queues script steps for dialog 300 before it calls DoModal, and relies on them running in
// that order while the dialog is open. The dialog and list objects outlive their windows, so what
// they recorded can be checked after DoModal returns.
const int kColumnWidth = 60;

// Only the low byte of the item data shows, as red, so two cells look different only if their low
// bytes differ.
COLORREF CellColour(DWORD data) { return RGB(data & 0xFF, 0x20, 0x40); }

// Swaps red and blue, since a COLORREF keeps red in its lowest byte while the pixels read back
// keep it in bits 16 to 23. RGB(0x10, 0x20, 0x40) is 0x402010 and becomes 0x102040.
uint32_t Pixel(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// An owner-drawn list in the manner of a thumbnail strip: it draws its own
// cells, relays the mouse to its tooltips and names the cell under each.
class CellList : public CListBox {
 public:
  // Counts of full draws and of deletions, keyed by item data rather than by index.
  std::map<DWORD, int> drawn, deleted;
  int m_columnCount = 0;
  CToolTipCtrl m_toolTip;

  // Needs the items and the column width in place, since it measures the top item. It registers
  // one tool for each visible column, not for each item; the tools stay where they are when the
  // list scrolls, and only their texts change.
  void SetupToolTips() {
    m_toolTip.Create(this);
    CRect item, client;
    GetItemRect(GetTopIndex(), item);
    GetClientRect(client);
    // The extra column covers a cell cut off at the right edge: a client 200 wide with cells of 60
    // gives 200 / 60 + 1 = 4.
    m_columnCount = client.Width() / item.Width() + 1;
    for (int i = 1; i <= m_columnCount; i++) {
      // This text remains only if UpdateToolTips cannot load its format.
      m_toolTip.AddTool(this, "error", item, (UINT_PTR)i);
      item.OffsetRect(item.Width(), 0);
    }
    UpdateToolTips();
  }

  void UpdateToolTips() {
    int top = GetTopIndex();
    CString format;
    if (!format.LoadString(301)) return;
    for (int i = 1; i <= m_columnCount; i++) {
      CString text;
      wsprintfA(text.GetBuffer(32), format, top + i);
      text.ReleaseBuffer();
      // Column i shows the item with zero-based index top + i - 1, hence number top + i. Columns
      // past the last item get a null text, so that no tip appears over empty space.
      m_toolTip.UpdateTipText(top + i <= GetCount() ? (LPCTSTR)text : nullptr, this, (UINT_PTR)i);
    }
  }

 protected:
  // The tooltip sees the mouse message first, then the message goes on to the base class, so
  // relaying takes nothing away from the list.
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST) m_toolTip.RelayEvent(msg);
    return CListBox::PreTranslateMessage(msg);
  }
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    CRect r(item->rcItem);
    if (item->itemAction == ODA_DRAWENTIRE) {
      drawn[item->itemData]++;
      HBRUSH brush = ::CreateSolidBrush(CellColour(item->itemData));
      ::FillRect(item->hDC, r, brush);
      ::DeleteObject(brush);
    }
    // Inverting twice restores the colours, so one ODA_SELECT marks a cell and the next unmarks it
    // without a refill. A full draw of a selected cell must invert after the fill, or the fill
    // would hide the mark.
    if ((item->itemAction == ODA_DRAWENTIRE && (item->itemState & ODS_SELECTED)) ||
        item->itemAction == ODA_SELECT)
      ::PatBlt(item->hDC, r.left, r.top, r.Width(), r.Height(), DSTINVERT);
    DefWindowProc(WM_DRAWITEM, item->CtlID, (LPARAM)item);
  }
  void DeleteItem(LPDELETEITEMSTRUCT item) override {
    deleted[item->itemData]++;
    CListBox::DeleteItem(item);
  }
  afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar) {
    // The base class scrolls first, because UpdateToolTips reads the new top index.
    CListBox::OnHScroll(code, position, scrollBar);
    UpdateToolTips();
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CellList, CListBox)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

class StripDialog : public CDialog {
 public:
  StripDialog(CWnd* parent, int cells) : CDialog(300, parent), m_cells(cells) {}

  CStatic m_status;
  CellList m_list;
  // Index selected when the dialog opens. OnOK writes the list's selection back here; a cancelled
  // dialog leaves it alone.
  int m_selected = 2;
  int m_choice = 0;
  int m_cells;
  std::vector<HELPINFO> help;
  std::vector<std::pair<HWND, LPARAM>> contextMenus;

 protected:
  // The first exchange attaches m_status and m_list to their windows, so both are usable only once
  // CDialog::OnInitDialog has run. The index lines copy in either direction, as UpdateData asks.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, 1003, m_status);
    DDX_Control(dx, 1001, m_list);
    DDX_LBIndex(dx, 1001, m_selected);
    DDX_CBIndex(dx, 1002, m_choice);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CRect client;
    m_list.GetClientRect(client);
    // Leaves room below the cells for the horizontal scroll bar.
    m_list.SetItemHeight(0, (UINT)(client.bottom - ::GetSystemMetrics(SM_CYHSCROLL)));
    m_list.SetColumnWidth(kColumnWidth);
    // The number passed in place of a string becomes the item data; it must agree with Data(),
    // which the tests use to look cells up.
    for (int i = 0; i < m_cells; i++) m_list.SendMessage(LB_ADDSTRING, 0, 0x10 + i * 8);
    // The exchange inside CDialog::OnInitDialog met an empty list, so the selection has to be set
    // again now that the items exist.
    UpdateData(FALSE);
    m_list.SetupToolTips();
    // Setting the selection from code sends no LBN_SELCHANGE, so the first status text needs this
    // direct call.
    UpdateStatusLine();
    return TRUE;
  }
  afx_msg void UpdateStatusLine() {
    CString format, line;
    format.LoadString(300);
    // GetCurSel counts from zero and answers -1 without a selection, which then reads as 0.
    wsprintfA(line.GetBuffer(64), format, m_list.GetCurSel() + 1, m_list.GetCount());
    line.ReleaseBuffer();
    m_status.SetWindowText(line);
    m_list.UpdateToolTips();
  }
  afx_msg void OnListDoubleClick() { OnOK(); }
  afx_msg LRESULT OnHelpRequest(WPARAM, LPARAM lParam) {
    // Stores a copy, since the structure behind lParam need not outlive the message.
    help.push_back(*(const HELPINFO*)lParam);
    return 0;
  }
  afx_msg LRESULT OnContextMenuRequest(WPARAM wParam, LPARAM lParam) {
    contextMenus.push_back({(HWND)wParam, lParam});
    return 0;
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StripDialog, CDialog)
ON_LBN_SELCHANGE(1001, UpdateStatusLine)
ON_LBN_DBLCLK(1001, OnListDoubleClick)
ON_MESSAGE(WM_HELP, OnHelpRequest)
ON_MESSAGE(WM_CONTEXTMENU, OnContextMenuRequest)
END_MESSAGE_MAP()

DWORD Data(int index) { return 0x10 + (DWORD)index * 8; }

class StripTest : public MfcTest {
 protected:
  void Press(int id) {
    // Captures the id by value, because the step runs only after Press has returned.
    script.On(300, [id](HWND window) { Win32Click(::GetDlgItem(window, id)); });
  }
  static HWND List(HWND window) { return ::GetDlgItem(window, 1001); }
};

TEST_F(StripTest, StatusLineAndSelectionFollowTheClicks) {
  StripDialog dialog(CWnd::FromHandle(host), 9);
  std::vector<std::string> status;
  // Reads the status before clicking: the initial index 2 reads as 3, and the click on index 4
  // then gives 5.
  script.On(300, [&](HWND window) {
    status.push_back(TextOf(::GetDlgItem(window, 1003)));
    Win32ClickListItem(List(window), 4);
  });
  script.On(300, [&](HWND window) { status.push_back(TextOf(::GetDlgItem(window, 1003))); });
  Press(IDOK);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(status, (std::vector<std::string>{"Selected: 3 of 9", "Selected: 5 of 9"}));
  EXPECT_EQ(dialog.m_selected, 4);
}

// In the cancel case the click does move the list's selection to 6, yet m_selected must still hold
// its initial 2.
TEST_F(StripTest, DoubleClickAcceptsAndCancelKeepsTheMembers) {
  const struct {
    bool doubleClick;
    INT_PTR result;
    int selected;
  } cases[] = {{true, IDOK, 6}, {false, IDCANCEL, 2}};
  for (const auto& c : cases) {
    StripDialog dialog(CWnd::FromHandle(host), 9);
    if (c.doubleClick) {
      script.On(300, [](HWND window) { Win32DoubleClickListItem(List(window), 6); });
    } else {
      script.On(300, [](HWND window) { Win32ClickListItem(List(window), 6); });
      Press(IDCANCEL);
    }
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_EQ(dialog.m_selected, c.selected);
  }
}

TEST_F(StripTest, ListObjectDrawsItsCellsAndDeletesEachItemOnce) {
  StripDialog dialog(CWnd::FromHandle(host), 12);
  std::vector<uint32_t> cells;
  script.On(300, [&](HWND window) {
    for (int column = 0; column < 3; column++)
      cells.push_back(PixelAt(List(window), column * kColumnWidth + 5, 5));
  });
  Press(IDCANCEL);
  dialog.DoModal();
  // The third cell is expected inverted, since index 2 is selected from the start.
  EXPECT_EQ(cells, (std::vector<uint32_t>{Pixel(CellColour(Data(0))), Pixel(CellColour(Data(1))),
                                          Pixel(CellColour(Data(2))) ^ 0x00FFFFFF}));
  EXPECT_EQ(dialog.m_list.drawn[Data(0)], 1);
  // The last cell lies outside the view and so is never drawn.
  EXPECT_EQ(dialog.m_list.drawn[Data(11)], 0);
  ASSERT_EQ(dialog.m_list.deleted.size(), 12u);
  for (const auto& item : dialog.m_list.deleted) EXPECT_EQ(item.second, 1) << item.first;
  EXPECT_EQ(dialog.m_list.m_hWnd, nullptr);
  EXPECT_EQ(dialog.m_list.m_toolTip.m_hWnd, nullptr);
}

// The column counts from the left edge of the view, after scrolling; a null tip means that none
// may appear.
struct TipCase {
  int cells;
  int scroll;
  int column;
  const char* tip;
};

void PrintTo(const TipCase& c, std::ostream* os) {
  *os << c.cells << " cells, scrolled " << c.scroll << ", column " << c.column << ", tip "
      << (c.tip ? c.tip : "none");
}

class StripTips : public StripTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(StripTips, NameTheCellTheColumnShows) {
  StripDialog dialog(CWnd::FromHandle(host), GetParam().cells);
  bool shown = false;
  char tip[32] = "";
  if (GetParam().scroll) {
    script.On(300, [](HWND window) { Win32ScrollColumns(List(window), GetParam().scroll); });
  }
  script.On(300, [](HWND window) {
    Win32MoveMouse(List(window), GetParam().column * kColumnWidth + 30, 40);
  });
  script.On(300, [&](HWND) { shown = Win32GetVisibleTip(tip, sizeof tip); });
  Press(IDCANCEL);
  dialog.DoModal();
  EXPECT_EQ(shown, GetParam().tip != nullptr);
  // With no tip shown both sides are null, which EXPECT_STREQ takes as equal.
  EXPECT_STREQ(shown ? tip : nullptr, GetParam().tip);
}

// Scrolled by 2, column 8 is tool 9 and names cell 2 + 9 = 11. With three cells, column 3 is tool
// 4, past the end, so it has no tip.
INSTANTIATE_TEST_SUITE_P(Mfc, StripTips,
                         ::testing::Values(TipCase{12, 0, 0, "Cell 1"}, TipCase{12, 2, 0, "Cell 3"},
                                           TipCase{12, 2, 8, "Cell 11"}, TipCase{3, 0, 2, "Cell 3"},
                                           TipCase{3, 0, 3, nullptr}),
                         [](const auto& info) {
                           const TipCase& c = info.param;
                           return std::to_string(c.cells) + "Cells" + std::to_string(c.scroll) +
                                  "ScrolledColumn" + std::to_string(c.column);
                         });

struct HelpCase {
  int id;
  DWORD helpId;
};

void PrintTo(const HelpCase& c, std::ostream* os) {
  *os << "control " << c.id << ", help id " << c.helpId;
}

class StripHelp : public StripTest, public ::testing::WithParamInterface<HelpCase> {};

// Each request must arrive exactly once and name the control it came from, both for the list that
// has an object attached (1001) and for the control that has none (1002).
TEST_P(StripHelp, F1AndRightClickReachTheDialogsHandlers) {
  StripDialog dialog(CWnd::FromHandle(host), 3);
  HWND control = nullptr;
  script.On(300, [&](HWND window) {
    control = ::GetDlgItem(window, GetParam().id);
    Win32PressF1(control);
    Win32RightClickAt(control, 2, 3);
  });
  Press(IDCANCEL);
  dialog.DoModal();
  ASSERT_EQ(dialog.help.size(), 1u);
  EXPECT_EQ(dialog.help[0].iCtrlId, GetParam().id);
  EXPECT_EQ(dialog.help[0].dwContextId, GetParam().helpId);
  ASSERT_EQ(dialog.contextMenus.size(), 1u);
  EXPECT_EQ(dialog.contextMenus[0].first, control);
}

INSTANTIATE_TEST_SUITE_P(Mfc, StripHelp,
                         ::testing::Values(HelpCase{1001, 0x1111}, HelpCase{1002, 0x2222}),
                         [](const auto& info) {
                           return "Control" + std::to_string(info.param.id);
                         });

}  // namespace
