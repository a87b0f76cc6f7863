// SPDX-License-Identifier: GPL-2.0-or-later
#include <png.h>
#include <stdio.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

const int kColumnWidth = 50;
const COLORREF kSeparator = RGB(220, 220, 220);

COLORREF CellColour(DWORD data) { return RGB(data & 0xFF, 0x40, 0x80); }
uint32_t Pixel(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
uint32_t Inverted(COLORREF c) { return Pixel(c) ^ 0x00FFFFFF; }

// An owner of a strip of owner-drawn cells: a grey separator down the left
// edge, the rest in a colour from the item's data, inverted when selected.
struct Strip {
  int items = 8;
  std::map<DWORD, int> fullDraws, selectDraws, focusDraws, deleted;
  std::vector<int> selectionChanges;
  int doubleClicks = 0;
  HWND toolTip = nullptr;
  WNDPROC listProc = nullptr;
};

Strip* StripOf(HWND dialog) { return (Strip*)GetWindowLongA(dialog, DWL_USER); }

void DrawCell(const DRAWITEMSTRUCT* item) {
  const RECT& r = item->rcItem;
  HBRUSH brush = CreateSolidBrush(CellColour(item->itemData));
  RECT cell = {r.left + 1, r.top, r.right, r.bottom};
  FillRect(item->hDC, &cell, brush);
  DeleteObject(brush);
  HPEN pen = CreatePen(PS_SOLID, 0, kSeparator);
  HGDIOBJ old = SelectObject(item->hDC, pen);
  MoveToEx(item->hDC, r.left, r.top, nullptr);
  LineTo(item->hDC, r.left, r.bottom);
  SelectObject(item->hDC, old);
  DeleteObject(pen);
  if (item->itemState & ODS_SELECTED)
    PatBlt(item->hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, DSTINVERT);
}

void Draw(Strip* strip, const DRAWITEMSTRUCT* item) {
  const RECT& r = item->rcItem;
  switch (item->itemAction) {
    case ODA_DRAWENTIRE:
      strip->fullDraws[item->itemData]++;
      DrawCell(item);
      break;
    case ODA_SELECT:
      strip->selectDraws[item->itemData]++;
      PatBlt(item->hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, DSTINVERT);
      break;
    default:
      strip->focusDraws[item->itemData]++;
  }
}

LRESULT CALLBACK RelayingListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  Strip* strip = StripOf(GetParent(list));
  if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
    MSG msg = {list, message, wParam, lParam, 0, {0, 0}};
    SendMessageA(strip->toolTip, TTM_RELAYEVENT, 0, (LPARAM)&msg);
  }
  return CallWindowProcA(strip->listProc, list, message, wParam, lParam);
}

// One tool per column that can show, named after the item its column shows.
void SetUpToolTips(HWND list, Strip* strip) {
  strip->toolTip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP, 0, 0, 0, 0, list, nullptr,
                                   nullptr, nullptr);
  RECT client;
  GetClientRect(list, &client);
  for (int i = 1; i <= client.right / kColumnWidth + 1; i++) {
    TOOLINFOA tool = {sizeof tool,
                      0,
                      list,
                      (UINT_PTR)i,
                      {(i - 1) * kColumnWidth, 0, i * kColumnWidth, client.bottom},
                      nullptr,
                      (LPSTR) "error",
                      0};
    char text[32];
    if (i <= strip->items) {
      snprintf(text, sizeof text, "Item %d", i);
      tool.lpszText = text;
    } else {
      tool.lpszText = nullptr;
    }
    SendMessageA(strip->toolTip, TTM_ADDTOOLA, 0, (LPARAM)&tool);
  }
  strip->listProc = (WNDPROC)GetWindowLongA(list, GWL_WNDPROC);
  SetWindowLongA(list, GWL_WNDPROC, (LONG)(uintptr_t)RelayingListProc);
}

void Fill(HWND dialog, Strip* strip) {
  HWND list = GetDlgItem(dialog, 1001);
  RECT client;
  GetClientRect(list, &client);
  SendMessageA(list, LB_SETITEMHEIGHT, 0,
               MAKELPARAM(client.bottom - GetSystemMetrics(SM_CYHSCROLL), 0));
  SendMessageA(list, LB_SETCOLUMNWIDTH, kColumnWidth, 0);
  for (int i = 0; i < strip->items; i++) SendMessageA(list, LB_ADDSTRING, 0, 0x100 + i * 16);
  SendMessageA(list, LB_SETCURSEL, 0, 0);
  SetUpToolTips(list, strip);
}

INT_PTR CALLBACK StripProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongA(dialog, DWL_USER, lParam);
  Strip* strip = StripOf(dialog);
  if (!strip) return FALSE;
  switch (message) {
    case WM_INITDIALOG:
      Fill(dialog, strip);
      return TRUE;
    case WM_DRAWITEM:
      Draw(strip, (const DRAWITEMSTRUCT*)lParam);
      return TRUE;
    case WM_DELETEITEM:
      strip->deleted[((const DELETEITEMSTRUCT*)lParam)->itemData]++;
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == 1001 && HIWORD(wParam) == LBN_SELCHANGE)
        strip->selectionChanges.push_back((int)SendMessageA((HWND)lParam, LB_GETCURSEL, 0, 0));
      if (LOWORD(wParam) == 1001 && HIWORD(wParam) == LBN_DBLCLK) {
        strip->doubleClicks++;
        EndDialog(dialog, IDOK);
      }
      if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
      return TRUE;
  }
  return FALSE;
}

class StripTest : public UiTest {
 protected:
  INT_PTR RunStrip() {
    return DialogBoxParamA(TestModule(), MAKEINTRESOURCEA(100), host, StripProc, (LPARAM)&strip);
  }
  void Cancel() {
    script.On(100, [](HWND dialog) { Win32Click(GetDlgItem(dialog, IDCANCEL)); });
  }
  // The data of the item drawn in each visible column, or 0 for a column
  // left blank; the selected column is told by its inversion.
  static std::vector<DWORD> Columns(HWND list, int* selectedColumn) {
    std::vector<DWORD> columns;
    *selectedColumn = -1;
    RECT client;
    GetClientRect(list, &client);
    for (int x = 0; x < client.right; x += kColumnWidth) {
      uint32_t pixel = PixelAt(list, x + 10, 10);
      DWORD data = 0;
      for (DWORD d = 0x100; d < 0x100 + 16 * 16; d += 16) {
        if (pixel == Pixel(CellColour(d))) data = d;
        if (pixel == Inverted(CellColour(d))) {
          data = d;
          *selectedColumn = (int)columns.size();
        }
      }
      columns.push_back(data);
    }
    return columns;
  }
  static DWORD Data(int index) { return 0x100 + (DWORD)index * 16; }

  Strip strip;
};

TEST_F(StripTest, ShowsTheScrollBarOnceTheColumnsDoNotFit) {
  script.On(100, [&](HWND dialog) {
    HWND list = GetDlgItem(dialog, 1001);
    RECT client;
    GetClientRect(list, &client);
    EXPECT_EQ(client.bottom, 94 - 17);
    EXPECT_EQ(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0), 77);
    RECT item;
    ASSERT_NE(SendMessageA(list, LB_GETITEMRECT, 3, (LPARAM)&item), LB_ERR);
    EXPECT_EQ(item.left, 150);
    EXPECT_EQ(item.right, 200);
    EXPECT_EQ(item.bottom, 77);
    EXPECT_EQ(SendMessageA(list, LB_GETITEMRECT, 8, (LPARAM)&item), LB_ERR);
    EXPECT_EQ(SendMessageA(list, LB_SETITEMHEIGHT, 0, MAKELPARAM(256, 0)), LB_ERR);
  });
  Cancel();
  RunStrip();
}

TEST_F(StripTest, PaintsEachVisibleItemOnceWithSeparatorAndSelection) {
  std::vector<DWORD> columns;
  int selected = -2;
  script.On(100, [&](HWND dialog) {
    HWND list = GetDlgItem(dialog, 1001);
    columns = Columns(list, &selected);
    for (int y = 0; y < 77; y++) EXPECT_EQ(PixelAt(list, 50, y), Pixel(kSeparator)) << y;
    EXPECT_EQ(PixelAt(list, 0, 0), Inverted(kSeparator));  // the selected cell's separator
  });
  Cancel();
  RunStrip();
  EXPECT_EQ(columns, (std::vector<DWORD>{Data(0), Data(1), Data(2), Data(3), Data(4), Data(5)}));
  EXPECT_EQ(selected, 0);
  for (int i = 0; i < 6; i++) EXPECT_EQ(strip.fullDraws[Data(i)], 1) << i;
  EXPECT_EQ(strip.fullDraws[Data(6)], 0);
}

TEST_F(StripTest, ClickMovesTheSelectionWithoutRedrawingTheItems) {
  std::vector<DWORD> columns;
  int selected = -2;
  std::map<DWORD, int> fullDrawsBefore;
  script.On(100, [&](HWND dialog) {
    fullDrawsBefore = strip.fullDraws;
    Win32ClickListItem(GetDlgItem(dialog, 1001), 2);
  });
  script.On(100, [&](HWND dialog) { columns = Columns(GetDlgItem(dialog, 1001), &selected); });
  Cancel();
  RunStrip();
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(columns[0], Data(0));
  EXPECT_EQ(strip.fullDraws, fullDrawsBefore);
  EXPECT_EQ(strip.selectDraws[Data(0)], 1);
  EXPECT_EQ(strip.selectDraws[Data(2)], 1);
  EXPECT_EQ(strip.selectionChanges, std::vector<int>{2});
}

TEST_F(StripTest, ScrollingByColumnsShiftsThePixelsAndDrawsOnlyWhatComesIn) {
  std::vector<DWORD> columns;
  int selected = -2;
  LRESULT top = -1;
  std::map<DWORD, int> fullDrawsBefore;
  script.On(100, [&](HWND dialog) {
    fullDrawsBefore = strip.fullDraws;
    Win32ScrollColumns(GetDlgItem(dialog, 1001), 2);
  });
  script.On(100, [&](HWND dialog) {
    HWND list = GetDlgItem(dialog, 1001);
    top = SendMessageA(list, LB_GETTOPINDEX, 0, 0);
    columns = Columns(list, &selected);
  });
  Cancel();
  RunStrip();
  EXPECT_EQ(top, 2);
  EXPECT_EQ(columns, (std::vector<DWORD>{Data(2), Data(3), Data(4), Data(5), Data(6), Data(7)}));
  EXPECT_EQ(selected, -1);
  // Columns 2 to 4 kept their pixels; item 5 was cut at the right edge.
  for (int i : {2, 3, 4}) EXPECT_EQ(strip.fullDraws[Data(i)], fullDrawsBefore[Data(i)]) << i;
  for (int i : {5, 6, 7}) EXPECT_EQ(strip.fullDraws[Data(i)], fullDrawsBefore[Data(i)] + 1) << i;
}

TEST_F(StripTest, ScrollingStopsAtTheLastColumn) {
  LRESULT top = -1;
  script.On(100, [&](HWND dialog) { Win32ScrollColumns(GetDlgItem(dialog, 1001), 10); });
  script.On(100, [&](HWND dialog) {
    top = SendMessageA(GetDlgItem(dialog, 1001), LB_GETTOPINDEX, 0, 0);
  });
  Cancel();
  RunStrip();
  EXPECT_EQ(top, 3);  // 8 columns, 5 whole ones visible
}

TEST_F(StripTest, DoubleClickNotifiesTheOwner) {
  script.On(100, [&](HWND dialog) { Win32DoubleClickListItem(GetDlgItem(dialog, 1001), 1); });
  EXPECT_EQ(RunStrip(), IDOK);
  EXPECT_EQ(strip.doubleClicks, 1);
  EXPECT_EQ(strip.selectionChanges, std::vector<int>{1});
}

TEST_F(StripTest, EveryItemIsDeletedOnceWhenTheDialogGoes) {
  Cancel();
  RunStrip();
  ASSERT_EQ(strip.deleted.size(), 8u);
  for (int i = 0; i < 8; i++) EXPECT_EQ(strip.deleted[Data(i)], 1) << i;
}

TEST_F(StripTest, DeletingAnItemMovesTheSelectionWithIt) {
  script.On(100, [&](HWND dialog) {
    HWND list = GetDlgItem(dialog, 1001);
    SendMessageA(list, LB_SETCURSEL, 3, 0);
    EXPECT_EQ(SendMessageA(list, LB_DELETESTRING, 1, 0), 7);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessageA(list, LB_GETITEMDATA, 2, 0), (LRESULT)Data(3));
    EXPECT_EQ(SendMessageA(list, LB_DELETESTRING, 2, 0), 6);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessageA(list, LB_DELETESTRING, 6, 0), LB_ERR);
  });
  Cancel();
  RunStrip();
  for (int i = 0; i < 8; i++) EXPECT_EQ(strip.deleted[Data(i)], 1) << i;
}

struct TipCase {
  int items;
  int scroll;
  int column;       // zero-based visible column under the mouse
  const char* tip;  // null: none shows
};

void PrintTo(const TipCase& c, std::ostream* os) {
  *os << c.items << " items, scrolled " << c.scroll << ", column " << c.column << ", tip "
      << (c.tip ? c.tip : "none");
}

class StripTips : public StripTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(StripTips, NameTheItemUnderTheMouse) {
  strip.items = GetParam().items;
  bool shown = false;
  char tip[32] = "";
  if (GetParam().scroll) {
    script.On(
        100, [&](HWND dialog) { Win32ScrollColumns(GetDlgItem(dialog, 1001), GetParam().scroll); });
  }
  script.On(100, [&](HWND dialog) {
    Win32MoveMouse(GetDlgItem(dialog, 1001), GetParam().column * kColumnWidth + 25, 30);
  });
  script.On(100, [&](HWND) { shown = Win32GetVisibleTip(tip, sizeof tip); });
  Cancel();
  RunStrip();
  EXPECT_EQ(shown, GetParam().tip != nullptr);
  EXPECT_STREQ(shown ? tip : nullptr, GetParam().tip);
}

// The tools keep the texts they were given: after a scroll the first tool
// still says "Item 1", since nothing updated it.
INSTANTIATE_TEST_SUITE_P(Ui, StripTips,
                         ::testing::Values(TipCase{8, 0, 0, "Item 1"}, TipCase{8, 0, 4, "Item 5"},
                                           TipCase{3, 0, 2, "Item 3"}, TipCase{3, 0, 4, nullptr},
                                           TipCase{8, 2, 0, "Item 1"}),
                         [](const auto& info) {
                           const TipCase& c = info.param;
                           return std::to_string(c.items) + "Items" + std::to_string(c.scroll) +
                                  "ScrolledColumn" + std::to_string(c.column);
                         });

TEST_F(StripTest, TipGoesWhenAButtonIsPressed) {
  bool shown = true;
  script.On(100, [&](HWND dialog) { Win32MoveMouse(GetDlgItem(dialog, 1001), 25, 30); });
  script.On(100, [&](HWND dialog) { Win32ClickAt(GetDlgItem(dialog, 1001), 75, 30); });
  script.On(100, [&](HWND) { shown = Win32GetVisibleTip(nullptr, 0); });
  Cancel();
  RunStrip();
  EXPECT_FALSE(shown);
}

std::vector<png_byte> ReadPng(const std::string& path, png_uint_32* width, png_uint_32* height) {
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  std::vector<png_byte> rgb;
  if (png_image_begin_read_from_file(&image, path.c_str())) {
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) rgb.clear();
  }
  *width = image.width;
  *height = image.height;
  png_image_free(&image);
  return rgb;
}

TEST_F(StripTest, SavedPngHoldsWhatTheListDrew) {
  std::string path = ::testing::TempDir() + "strip_" + std::to_string(getpid()) + ".png";
  BOOL saved = FALSE;
  script.On(100, [&](HWND dialog) {
    saved = Win32SaveWindowPng(GetDlgItem(dialog, 1001), path.c_str());
  });
  Cancel();
  RunStrip();
  ASSERT_TRUE(saved);
  png_uint_32 width = 0, height = 0;
  std::vector<png_byte> rgb = ReadPng(path, &width, &height);
  unlink(path.c_str());
  ASSERT_EQ(width, 275u);
  ASSERT_EQ(height, 77u);
  auto at = [&](int x, int y) {
    const png_byte* p = &rgb[((size_t)y * width + (size_t)x) * 3];
    return RGB(p[0], p[1], p[2]);
  };
  EXPECT_EQ(at(50, 40), kSeparator);
  EXPECT_EQ(at(60, 40), CellColour(Data(1)));
  EXPECT_EQ(at(10, 40), CellColour(Data(0)) ^ 0x00FFFFFF);
}

}  // namespace
