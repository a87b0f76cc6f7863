// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows.h"

namespace {

// A pixel read as one 32-bit word, 0x00RRGGBB. The unused top byte has to be 0 too, or Picture
// would show white as '#'.
constexpr uint32_t kWhite = 0x00FFFFFF;

// A memory DC with a bitmap of the given size selected, cleared to white.
class MemorySurface : public ::testing::Test {
 protected:
  // Selects the bitmap before filling and before asking for the surface, as both work on whatever
  // the DC currently holds. A failed assertion here is fatal within SetUp, so GoogleTest skips the
  // test body but still calls TearDown.
  void Make(int width, int height) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(dc, width, height);
    ASSERT_NE(bitmap, nullptr);
    // Kept for TearDown, which must put it back before the bitmap can be deleted.
    oldBitmap = SelectObject(dc, bitmap);
    ASSERT_NE(oldBitmap, nullptr);
    RECT all = {0, 0, width, height};
    FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    ASSERT_TRUE(Win32GetSurface(dc, &surface));
  }
  // The pictures in the tests below are 6 rows of 8 characters because of this size.
  void SetUp() override { Make(8, 6); }
  void TearDown() override {
    // A selected bitmap cannot be deleted, so it is taken out of the DC first. The checks also
    // catch a test that leaves it selected elsewhere.
    SelectObject(dc, oldBitmap);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(dc));
  }
  // Reads the memory directly instead of through GetPixel, so drawing is checked apart from it.
  // The stride counts bytes, hence the cast after the row is found. There is no range check: x and
  // y must lie within the surface.
  uint32_t At(int x, int y) const {
    return ((const uint32_t*)(surface.pixels + y * surface.stride))[x];
  }
  // The surface as text: '.' white, '#' anything else, one line per row.
  std::string Picture() const {
    std::string text;
    for (int y = 0; y < surface.height; y++) {
      for (int x = 0; x < surface.width; x++) text += At(x, y) == kWhite ? '.' : '#';
      text += '\n';
    }
    return text;
  }

  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ oldBitmap = nullptr;
  Win32Surface surface = {};
};

TEST_F(MemorySurface, DescribesTheSelectedBitmap) {
  EXPECT_EQ(surface.width, 8);
  EXPECT_EQ(surface.height, 6);
  // 8 pixels of 4 bytes each.
  EXPECT_EQ(surface.stride, 32);
  // Columns run from 0 to 7, so 8 is the first one outside.
  EXPECT_EQ(GetPixel(dc, 8, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(dc, 0, -1), CLR_INVALID);
}

TEST_F(MemorySurface, StoresBlueGreenRedInMemoryOrder) {
  SetPixel(dc, 1, 2, RGB(0x11, 0x22, 0x33));
  // Row 2, column 1: 2 * 32 + 4 = 68 bytes from the start. RGB keeps red in its lowest byte while
  // the surface keeps blue there, so the bytes come out reversed.
  const BYTE* pixel = surface.pixels + 2 * surface.stride + 4;
  EXPECT_EQ(pixel[0], 0x33);
  EXPECT_EQ(pixel[1], 0x22);
  EXPECT_EQ(pixel[2], 0x11);
  EXPECT_EQ(GetPixel(dc, 1, 2), RGB(0x11, 0x22, 0x33));
}

struct LineCase {
  const char* name;
  // The pixel at from is painted, the one at to is not.
  POINT from, to;
  // The whole surface after the line, in the form Picture gives.
  const char* picture;
};

// Describes a case by its name and end points in GoogleTest's output.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name << " (" << c.from.x << "," << c.from.y << ")-(" << c.to.x << "," << c.to.y << ")";
}

class Lines : public MemorySurface, public ::testing::WithParamInterface<LineCase> {};

TEST_P(Lines, PaintUpToButNotIncludingTheEndPoint) {
  // Width 0 means a line one pixel wide. The grey differs from white, so Picture shows it as '#'.
  HPEN pen = CreatePen(PS_SOLID, 0, RGB(220, 220, 220));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  POINT previous;
  MoveToEx(dc, GetParam().from.x, GetParam().from.y, nullptr);
  EXPECT_TRUE(LineTo(dc, GetParam().to.x, GetParam().to.y));
  // Called for its last argument: it hands back the position LineTo left behind. That is the end
  // point, although it was not painted, and even where it lies far outside the surface.
  MoveToEx(dc, 0, 0, &previous);
  EXPECT_EQ(previous.x, GetParam().to.x);
  EXPECT_EQ(previous.y, GetParam().to.y);
  EXPECT_EQ(Picture(), GetParam().picture);
  // The pen has to leave the DC before DeleteObject will accept it.
  SelectObject(dc, oldPen);
  EXPECT_TRUE(DeleteObject(pen));
}

// "Left" runs from column 6 to 3 and paints 6, 5 and 4, so the end point is left out in that
// direction as well. "ClippedFromFarAway" spans 4,000,000,000 pixels, more than a signed 32-bit
// int can hold, so the distance must not be computed in one; its row is painted from edge to edge.
INSTANTIATE_TEST_SUITE_P(Gdi, Lines,
                         ::testing::Values(LineCase{"Down",
                                                    {2, 1},
                                                    {2, 4},
                                                    "........\n"
                                                    "..#.....\n"
                                                    "..#.....\n"
                                                    "..#.....\n"
                                                    "........\n"
                                                    "........\n"},
                                           LineCase{"Left",
                                                    {6, 0},
                                                    {3, 0},
                                                    "....###.\n"
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"},
                                           LineCase{"Diagonal",
                                                    {0, 0},
                                                    {4, 4},
                                                    "#.......\n"
                                                    ".#......\n"
                                                    "..#.....\n"
                                                    "...#....\n"
                                                    "........\n"
                                                    "........\n"},
                                           LineCase{"ZeroLength",
                                                    {3, 3},
                                                    {3, 3},
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"},
                                           LineCase{"ClippedFromFarAway",
                                                    {-2000000000, 2},
                                                    {2000000000, 2},
                                                    "........\n"
                                                    "........\n"
                                                    "########\n"
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemorySurface, PenColourReachesThePixels) {
  HPEN pen = CreatePen(PS_SOLID, 0, RGB(220, 220, 220));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 0, 2);
  // 220 is 0xDC. The line to row 2 paints rows 0 and 1, which are the two pixels checked.
  EXPECT_EQ(At(0, 0), 0x00DCDCDCu);
  EXPECT_EQ(GetPixel(dc, 0, 1), RGB(220, 220, 220));
  // SelectObject returns the object it replaces, so this also shows that the pen was still
  // selected after drawing.
  EXPECT_EQ(SelectObject(dc, oldPen), (HGDIOBJ)pen);
  EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(MemorySurface, NullPenPaintsNothing) {
  SelectObject(dc, GetStockObject(NULL_PEN));
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 5, 0);
  EXPECT_EQ(At(0, 0), kWhite);
}

TEST_F(MemorySurface, DstInvertTwiceRestoresAndClipsToTheSurface) {
  SetPixel(dc, 1, 1, RGB(10, 20, 30));
  // The width of 100 is cut to columns 1 to 7; the height gives rows 1 and 2.
  EXPECT_TRUE(PatBlt(dc, 1, 1, 100, 2, DSTINVERT));
  EXPECT_EQ(Picture(),
            "........\n"
            ".#######\n"
            ".#######\n"
            "........\n"
            "........\n"
            "........\n");
  // Each channel becomes 255 minus itself: 10, 20, 30 turn into 245, 235, 225, and white turns
  // into black.
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(245, 235, 225));
  // The same area given from its far corner, which a negative extent includes.
  EXPECT_TRUE(PatBlt(dc, 100, 2, -100, -2, DSTINVERT));
  // Counting back from column 100 and row 2 with the start included, the call covers columns 1 to
  // 100 and rows 1 to 2. That is the first area again, so the second inversion undoes the first.
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(dc, 2, 2), RGB(255, 255, 255));
}

TEST_F(MemorySurface, PatCopyUsesTheSelectedBrush) {
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  EXPECT_TRUE(PatBlt(dc, 0, 0, 2, 1, PATCOPY));
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(1, 2, 3));
  // Column 2 is the first one past the width of 2 and keeps its white.
  EXPECT_EQ(GetPixel(dc, 2, 0), RGB(255, 255, 255));
  EXPECT_FALSE(PatBlt(dc, 0, 0, 2, 1, 0x00CC0020));  // a copy from a source needs BitBlt
  // As with pens, a brush still selected could not be deleted.
  SelectObject(dc, oldBrush);
  EXPECT_TRUE(DeleteObject(brush));
}

// A 3 x 2 block of black pixels, copied from a second DC or within the
// surface itself, lands where the copy puts it, clipped to both surfaces.
TEST_F(MemorySurface, BitBltCopiesWithinBothSurfaces) {
  HDC source = CreateCompatibleDC(dc);
  HBITMAP sourceBitmap = CreateCompatibleBitmap(source, 4, 3);  // all black
  HGDIOBJ oldSource = SelectObject(source, sourceBitmap);
  // The one white pixel, in the last corner of the 4 x 3 source, makes it visible which source
  // pixel landed where. In "past the source" only the 2 x 2 pixels from 2, 1 exist, and the last
  // of them is this one, hence "##" over "#.".
  SetPixel(source, 3, 2, RGB(255, 255, 255));
  const struct {
    const char* name;
    bool within;  // a copy within the surface, of a block painted first
    // Destination corner, size, then source corner, all before clipping. With sourceX -2 and width
    // 3, destination columns 0 and 1 have no source and stay white, and column 2 gets source
    // column 0.
    int x, y, width, height, sourceX, sourceY;
    const char* picture;
  } cases[] = {
      {"whole", false, 1, 1, 3, 2, 0, 0,
       "........\n.###....\n.###....\n........\n........\n........\n"},
      {"past the destination", false, 6, 4, 3, 3, 0, 0,
       "........\n........\n........\n........\n......##\n......##\n"},
      {"past the source", false, 0, 0, 8, 6, 2, 1,
       "##......\n#.......\n........\n........\n........\n........\n"},
      {"from left of the source", false, 0, 0, 3, 1, -2, 0,
       "..#.....\n........\n........\n........\n........\n........\n"},
      {"overlapping itself", true, 2, 1, 3, 2, 1, 1,
       "........\n.####...\n.####...\n........\n........\n........\n"},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so no picture holds remains of the one before.
    RECT all = {0, 0, 8, 6};
    FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    if (c.within) {
      // Paints black at columns 1 to 3 of rows 1 and 2. The copy then shifts it one column to the
      // right, and as column 1 is not overwritten, columns 1 to 4 end up black.
      EXPECT_TRUE(BitBlt(dc, 1, 1, 3, 2, source, 0, 0, SRCCOPY));
    }
    EXPECT_TRUE(BitBlt(dc, c.x, c.y, c.width, c.height, c.within ? dc : source, c.sourceX,
                       c.sourceY, SRCCOPY));
    EXPECT_EQ(Picture(), c.picture) << c.name;
  }
  // SRCAND keeps a pixel under white and blackens it under black.
  SetPixel(dc, 0, 0, RGB(0x12, 0x34, 0x56));
  SetPixel(dc, 1, 0, RGB(0x12, 0x34, 0x56));
  // Source 3, 2 is the white pixel and 0, 0 a black one.
  EXPECT_TRUE(BitBlt(dc, 0, 0, 1, 1, source, 3, 2, SRCAND));
  EXPECT_TRUE(BitBlt(dc, 1, 0, 1, 1, source, 0, 0, SRCAND));
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
  // DSTINVERT belongs to PatBlt and is refused here, as is a copying operation without a source
  // DC.
  EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, source, 0, 0, DSTINVERT));
  EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
  // The order matters: the bitmap leaves the DC, then it can be deleted, then the DC goes.
  SelectObject(source, oldSource);
  EXPECT_TRUE(DeleteObject(sourceBitmap));
  EXPECT_TRUE(DeleteDC(source));
}

TEST_F(MemorySurface, SelectedObjectsCannotBeDeleted) {
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // The refusal must leave the pen intact, as it is still in use and is deleted successfully once
  // it has been swapped out.
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(bitmap));
  SelectObject(dc, oldPen);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen));  // a stale handle is refused
}

TEST_F(MemorySurface, ABitmapLivesInOneDcAtATime) {
  HDC other = CreateCompatibleDC(dc);
  // The fixture's DC still holds the bitmap, so a second DC is refused with null and the first
  // keeps it.
  EXPECT_EQ(SelectObject(other, bitmap), nullptr);
  EXPECT_TRUE(DeleteDC(other));
}

TEST(Bitmaps, RefuseSizesOutOfRange) {
  // Each pair has one side out of range and a valid other side, so a check missing for either
  // width or height would show.
  const int sizes[][2] = {{0, 1}, {1, 0}, {-1, 5}, {16385, 1}, {1, 16385}};
  for (const auto& size : sizes)
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, size[0], size[1]), nullptr)
        << size[0] << " x " << size[1];
}

TEST(Bitmaps, DeletingTheDcLetsTheBitmapGo) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
  SelectObject(dc, bitmap);
  // The bitmap is still selected here. Deleting the DC must release it, or the DeleteObject below
  // would be refused as for any selected object.
  EXPECT_TRUE(DeleteDC(dc));
  // The handle of a deleted DC is refused.
  EXPECT_FALSE(Win32GetSurface(dc, nullptr));
  EXPECT_TRUE(DeleteObject(bitmap));
}

}  // namespace
