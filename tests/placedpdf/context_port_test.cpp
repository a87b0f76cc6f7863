// SPDX-License-Identifier: GPL-2.0-or-later
// Ports on device contexts of Windows' own GDI: the page is drawn into
// memory contexts holding bitmaps of every kind a host may hand over, and
// into one whose origin has moved, and lands where the port's matrix puts it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform_win32.h"
#include "square_page_fixture.h"

namespace {

constexpr int kWidth = 306;
constexpr int kHeight = 396;

HBITMAP DibSection(int bitsPerPixel, bool topDown) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = topDown ? -kHeight : kHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = WORD(bitsPerPixel);
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

HBITMAP ScreenBitmap() {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

struct ContextCase {
  const char* name;
  std::function<HBITMAP()> bitmap;
  POINT origin;  // where the context's logical (0, 0) lies in the bitmap
};

class ContextPortTest : public SquarePageTest {
 protected:
  void SetUp() override {
    SquarePageTest::SetUp();
    Acquire(square_);
  }

  // The page at half its size through a port on the context.
  void DrawHalf(HDC dc) {
    PdfPort port = AGMNewBitmapPort(dc, nullptr, nullptr);
    ASSERT_NE(port, nullptr);
    PdfFixedMatrix half = matrix_;
    for (PdfFixed* value : {&half.a, &half.b, &half.c, &half.d, &half.h, &half.v})
      *value = PdfFixed(int64_t(*value) * 32768 >> 16);
    EXPECT_EQ(InFrame([&] {
                AGMConcat(port, &half, nullptr);
                PDPageDrawContents(page_, port, nullptr, 6, nullptr, nullptr, nullptr, nullptr);
                AGMDeletePort(port);
              }),
              0);
  }
};

TEST_F(ContextPortTest, DrawsIntoEveryKindOfMemoryContext) {
  const ContextCase cases[] = {
      {"32-bit DIB, bottom-up", [] { return DibSection(32, false); }, {0, 0}},
      {"32-bit DIB, top-down", [] { return DibSection(32, true); }, {0, 0}},
      {"24-bit DIB, bottom-up", [] { return DibSection(24, false); }, {0, 0}},
      {"bitmap of the screen", ScreenBitmap, {0, 0}},
      {"origin moved", [] { return DibSection(32, false); }, {40, 30}},
  };
  for (const ContextCase& c : cases) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = c.bitmap();
    ASSERT_NE(bitmap, nullptr) << c.name;
    HGDIOBJ previous = SelectObject(dc, bitmap);
    ASSERT_TRUE(PatBlt(dc, 0, 0, kWidth, kHeight, WHITENESS)) << c.name;
    SetViewportOrgEx(dc, c.origin.x, c.origin.y, nullptr);
    DrawHalf(dc);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    // The square covers 50..100 each way, moved with the origin.
    struct Probe {
      int x, y;
      COLORREF colour;
    };
    for (Probe probe : {Probe{75, 75, RGB(255, 0, 0)}, Probe{52, 98, RGB(255, 0, 0)},
                        Probe{45, 75, RGB(255, 255, 255)}, Probe{200, 300, RGB(255, 255, 255)}})
      EXPECT_EQ(GetPixel(dc, probe.x + c.origin.x, probe.y + c.origin.y), probe.colour)
          << c.name << " at " << probe.x << "," << probe.y;
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
}

TEST_F(ContextPortTest, RefusesWhatIsNoDeviceContext) {
  HBITMAP bitmap = DibSection(32, false);
  EXPECT_EQ(AGMNewBitmapPort(nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(AGMNewBitmapPort(reinterpret_cast<HDC>(bitmap), nullptr, nullptr), nullptr);
  DeleteObject(bitmap);
}

}  // namespace
