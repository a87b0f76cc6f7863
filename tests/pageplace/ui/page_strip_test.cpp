// SPDX-License-Identifier: GPL-2.0-or-later
// The strip of thumbnails, read from the list's surface: separators, pages
// fitted into their cells, the inverted selection, tooltips, and the pages
// the list holds.
#include <functional>

#include "options_fixture.h"
#include "page_sizes.h"

namespace {

const uint32_t kWhite = 0x00FFFFFF;
const uint32_t kSeparator = 0x00DCDCDC;

uint32_t Rgb(int r, int g, int b) { return (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b; }

class PageStrip : public OptionsDialog {
 protected:
  // Runs the dialog on the file, calls look with the strip once it is shown
  // and cancels.
  void Look(const std::string& pdf, const std::function<void(HWND)>& look) {
    script_.On(IDD_IMPORT_PDF, [&](HWND d) { look(GetDlgItem(d, IDC_PAGE_LIST)); });
    Press(IDD_IMPORT_PDF, IDCANCEL);
    EXPECT_EQ(RunOptions(pdf), 0);
    EXPECT_EQ(Win32PendingScriptSteps(), 0);
  }
};

// Pages of one colour, inset from their edges, so that nothing of the page
// covers the cell's left edge.
std::string InsetPagesPdf(const std::string& path, int pages) {
  std::vector<HandPage> hand(static_cast<size_t>(pages));
  for (HandPage& page : hand) page.content = FillRect(100, 100, 412, 592, 0, 0.5, 1);
  WriteHandPdf(path, hand);
  return path;
}

TEST_F(PageStrip, SeparatorRunsDownTheLeftEdgeOfEachCell) {
  std::string pdf = InsetPagesPdf(scratch_.Path("inset.pdf"), 9);
  Look(pdf, [](HWND list) {
    Pixels strip = CopyPixels(list);
    int shown = 0;
    for (int item = 0; item < 9; ++item) {
      RECT cell = ItemRect(list, item);
      if (cell.left >= strip.width) break;
      ++shown;
      // Item 0 is selected, so its cell is inverted.
      uint32_t grey = item == 0 ? kSeparator ^ kWhite : kSeparator;
      uint32_t paper = item == 0 ? 0 : kWhite;
      for (int y = cell.top; y < cell.bottom; ++y) {
        ASSERT_EQ(strip.At(cell.left, y), grey) << "item " << item << ", y " << y;
        ASSERT_EQ(strip.At(cell.left + 1, y), paper) << "item " << item << ", y " << y;
      }
    }
    EXPECT_GE(shown, 5);
  });
}

struct FitCase {
  PdfPageSize page;  // page 2; page 1 is 612 x 792 and gives the cells their width
  const char* name;
};

class FittedPage : public PageStrip, public ::testing::WithParamInterface<FitCase> {};

// The exact-coloured part of a page of one colour: its bounding box.
RECT ColouredBox(const Pixels& strip, uint32_t colour) {
  RECT box = {strip.width, strip.height, -1, -1};
  for (int y = 0; y < strip.height; ++y)
    for (int x = 0; x < strip.width; ++x)
      if (strip.At(x, y) == colour) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  return box;
}

// Page 2 fills its whole page box with red; where the fit makes it higher
// or wider than its cell it runs over, as the fit rule says.
TEST_P(FittedPage, IsDrawnAtTheFitSizeFromTheCellsLeftEdge) {
  const PdfPageSize page = GetParam().page;
  std::vector<HandPage> hand(3);
  hand[0].content = FillRect(0, 0, 612, 792, 0, 0, 1);
  hand[1].mediaBox = {0, 0, page.width, page.height};
  hand[1].content = FillRect(0, 0, page.width, page.height, 1, 0, 0);
  std::string pdf = scratch_.Path("fit.pdf");
  WriteHandPdf(pdf, hand);
  Look(pdf, [&](HWND list) {
    Pixels strip = CopyPixels(list);
    RECT cell = ItemRect(list, 1);
    double scale = FittedScale(page, cell.right - cell.left, cell.bottom - cell.top);
    RECT red = ColouredBox(strip, Rgb(255, 0, 0));
    EXPECT_EQ(red.left, cell.left);
    EXPECT_EQ(red.top, 0);
    EXPECT_NEAR(red.right - red.left, page.width * scale, 1.0);
    EXPECT_NEAR(red.bottom - red.top, std::min(page.height * scale, 1.0 * strip.height), 1.0);
    // Nothing else is painted in the cell.
    for (int y = 0; y < cell.bottom; ++y)
      for (int x = cell.left + 1; x < cell.right; ++x) {
        bool inPage = x < cell.left + page.width * scale + 1 && y < page.height * scale + 1;
        if (!inPage) {
          ASSERT_EQ(strip.At(x, y), kWhite) << x << ", " << y;
        }
      }
  });
}

INSTANTIATE_TEST_SUITE_P(PageStrip, FittedPage,
                         ::testing::Values(FitCase{{792, 612}, "Landscape"},
                                           FitCase{{500, 500}, "Square"},
                                           FitCase{{300, 900}, "Tall"},
                                           FitCase{{150, 180}, "RunsOverItsCell"},
                                           FitCase{{612, 792}, "LikePageOne"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageStrip, SelectionIsInvertedAndRestoredWithoutDrawingAgain) {
  std::string pdf = DistinctPagesPdf("six.pdf", 6);
  Pixels before;
  int drawsBefore = 0, drawsAfter = 0;
  RECT cells[6];
  script_.On(IDD_IMPORT_PDF, [&](HWND d) {
    HWND list = GetDlgItem(d, IDC_PAGE_LIST);
    before = CopyPixels(list);
    for (int i = 0; i < 6; ++i) cells[i] = ItemRect(list, i);
    drawsBefore = PlacedTestCallCount("PDPageDrawContents");
    EXPECT_TRUE(Win32ClickListItem(list, 2));
  });
  Pixels after;
  script_.On(IDD_IMPORT_PDF, [&](HWND d) {
    drawsAfter = PlacedTestCallCount("PDPageDrawContents");
    after = CopyPixels(GetDlgItem(d, IDC_PAGE_LIST));
  });
  Press(IDD_IMPORT_PDF, IDCANCEL);
  int drawsAtStart = PlacedTestCallCount("PDPageDrawContents");
  EXPECT_EQ(RunOptions(pdf), 0);
  EXPECT_GT(drawsBefore, drawsAtStart) << "the pages were drawn";
  EXPECT_EQ(drawsAfter, drawsBefore) << "a new selection draws no page";
  ASSERT_EQ(after.pixels.size(), before.pixels.size());
  auto inCell = [&](int x, int y, int item) {
    return x >= cells[item].left && x < cells[item].right && y >= cells[item].top &&
           y < cells[item].bottom;
  };
  int flipped = 0;
  for (int y = 0; y < before.height; ++y)
    for (int x = 0; x < before.width; ++x) {
      bool flips = inCell(x, y, 0) || inCell(x, y, 2);
      uint32_t want = flips ? before.At(x, y) ^ kWhite : before.At(x, y);
      ASSERT_EQ(after.At(x, y), want) << x << ", " << y;
      flipped += flips;
    }
  EXPECT_GT(flipped, 0);
}

// A cell drawn once is copied from its picture when it comes into view
// again: paging on draws only the pages new to the strip (not the one cut at
// the right edge before), paging back draws none, and the strip looks as
// it did.
TEST_F(PageStrip, CellsDrawnOnceAreNotDrawnAgainWhileUnchanged) {
  std::string pdf = InsetPagesPdf(scratch_.Path("twenty.pdf"), 20);
  Pixels first, back;
  int visible = 0, drawsAtFirst = 0, drawsPaged = 0, drawsBack = 0;
  auto draws = [] { return PlacedTestCallCount("PDPageDrawContents"); };
  script_.On(IDD_IMPORT_PDF, [&](HWND d) {
    HWND list = GetDlgItem(d, IDC_PAGE_LIST);
    RECT client = {};
    GetClientRect(list, &client);
    const RECT cell = ItemRect(list, 0);
    visible = client.right / (cell.right - cell.left);
    ASSERT_GT(client.right % (cell.right - cell.left), 0) << "a column is cut at the edge";
    first = CopyPixels(list);
    drawsAtFirst = draws();
    EXPECT_TRUE(Win32ScrollColumns(list, visible));
  });
  script_.On(IDD_IMPORT_PDF, [&](HWND d) {
    drawsPaged = draws();
    EXPECT_TRUE(Win32ScrollColumns(GetDlgItem(d, IDC_PAGE_LIST), -visible));
  });
  script_.On(IDD_IMPORT_PDF, [&](HWND d) {
    drawsBack = draws();
    back = CopyPixels(GetDlgItem(d, IDC_PAGE_LIST));
  });
  Press(IDD_IMPORT_PDF, IDCANCEL);
  EXPECT_EQ(RunOptions(pdf), 0);
  EXPECT_EQ(drawsPaged - drawsAtFirst, visible);
  EXPECT_EQ(drawsBack, drawsPaged);
  EXPECT_TRUE(back.pixels == first.pixels);
}

struct TipCase {
  int pages;
  int scroll;
  int column;
  const char* tip;
};

class StripTips : public PageStrip, public ::testing::WithParamInterface<TipCase> {};

TEST_P(StripTips, NameThePageOfTheColumnUnderTheMouse) {
  const TipCase& c = GetParam();
  std::string pdf = DistinctPagesPdf("tips.pdf", c.pages);
  HWND list = nullptr;
  if (c.scroll) {
    script_.On(IDD_IMPORT_PDF, [&](HWND d) {
      list = GetDlgItem(d, IDC_PAGE_LIST);
      EXPECT_TRUE(Win32ScrollColumns(list, c.scroll));
    });
  }
  script_.On(IDD_IMPORT_PDF, [&](HWND d) {
    list = GetDlgItem(d, IDC_PAGE_LIST);
    RECT first = ItemRect(list, static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0)));
    int width = first.right - first.left;
    EXPECT_TRUE(Win32MoveMouse(list, c.column * width + width / 2, 20));
  });
  bool shown = false;
  char tip[32] = "";
  script_.On(IDD_IMPORT_PDF, [&](HWND) { shown = Win32GetVisibleTip(tip, sizeof tip); });
  Press(IDD_IMPORT_PDF, IDCANCEL);
  EXPECT_EQ(RunOptions(pdf), 0);
  EXPECT_EQ(shown, c.tip != nullptr);
  EXPECT_STREQ(shown ? tip : nullptr, c.tip);
}

INSTANTIATE_TEST_SUITE_P(PageStrip, StripTips,
                         ::testing::Values(TipCase{12, 0, 0, "Page 1"}, TipCase{12, 2, 0, "Page 3"},
                                           TipCase{12, 2, 3, "Page 6"}, TipCase{12, 1, 0, "Page 2"},
                                           TipCase{3, 0, 2, "Page 3"}, TipCase{3, 0, 3, nullptr},
                                           TipCase{3, 0, 5, nullptr}),
                         [](const auto& info) {
                           const TipCase& c = info.param;
                           return std::to_string(c.pages) + "Pages" + std::to_string(c.scroll) +
                                  "ScrolledColumn" + std::to_string(c.column);
                         });

int PixelsOfColour(const Pixels& strip, const RECT& cell, uint32_t colour) {
  int count = 0;
  for (int y = std::max<LONG>(cell.top, 0); y < std::min<LONG>(cell.bottom, strip.height); ++y)
    for (int x = std::max<LONG>(cell.left, 0); x < std::min<LONG>(cell.right, strip.width); ++x)
      count += strip.At(x, y) == colour;
  return count;
}

// Page 2 paints its left half red, nests graphics states deeper than a
// drawing may, then paints its right half green. Its cell keeps the red, as
// a failed cell keeps what was drawn, and never gets the green; the pages
// beside it draw whole.
TEST_F(PageStrip, CellOverItsBudgetKeepsWhatWasDrawnAndTheOthersDraw) {
  std::vector<HandPage> pages(3);
  pages[0].content = pages[2].content = FillRect(100, 100, 412, 592, 0, 0, 1);
  std::string nested;
  for (int i = 0; i < 70000; ++i) nested += "q ";
  pages[1].content =
      FillRect(100, 100, 206, 592, 1, 0, 0) + nested + FillRect(306, 100, 206, 592, 0, 1, 0);
  std::string pdf = scratch_.Path("over_budget.pdf");
  WriteHandPdf(pdf, pages);
  const uint32_t blue = Rgb(0, 0, 255), red = Rgb(255, 0, 0), green = Rgb(0, 255, 0);
  Look(pdf, [&](HWND list) {
    Pixels strip = CopyPixels(list);
    EXPECT_GT(PixelsOfColour(strip, ItemRect(list, 0), blue ^ kWhite), 0) << "selected, inverted";
    EXPECT_GT(PixelsOfColour(strip, ItemRect(list, 1), red), 0);
    EXPECT_EQ(PixelsOfColour(strip, ItemRect(list, 1), green), 0);
    EXPECT_GT(PixelsOfColour(strip, ItemRect(list, 2), blue), 0);
  });
}

class HeldPages : public PageStrip, public ::testing::WithParamInterface<int> {};

// Page 1 is acquired once more for the size of the cells and let go at once.
TEST_P(HeldPages, EveryPageIsReleasedOnceWhenTheDialogGoes) {
  const int pages = GetParam();
  std::string pdf = DistinctPagesPdf("held.pdf", pages);
  int acquiredBefore = PlacedTestCallCount("PDDocAcquirePage");
  int releasedBefore = PlacedTestCallCount("PDPageRelease");
  int livePages = PlacedTestGetCounts().pages;
  int heldOpen = -1;
  Look(pdf, [&](HWND) { heldOpen = PlacedTestGetCounts().pages - livePages; });
  EXPECT_EQ(heldOpen, pages);
  EXPECT_EQ(PlacedTestCallCount("PDDocAcquirePage") - acquiredBefore, pages + 1);
  EXPECT_EQ(PlacedTestCallCount("PDPageRelease") - releasedBefore, pages + 1);
  EXPECT_EQ(PlacedTestGetCounts().pages, livePages);
}

INSTANTIATE_TEST_SUITE_P(PageStrip, HeldPages, ::testing::Values(1, 5, 30));

}  // namespace
