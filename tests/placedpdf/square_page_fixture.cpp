// SPDX-License-Identifier: GPL-2.0-or-later
#include "square_page_fixture.h"

#include "hand_pdf.h"

void SquarePageTest::SetUp() {
  LibraryTest::SetUp();
  HandPage page;
  // The square spans 592 to 692 upwards, which on a page 792 points high leaves 100 points above
  // it.
  page.content = FillRect(100, 592, 100, 100, 1, 0, 0);
  square_ = folder_.Path("square.pdf");
  WriteHandPdf(square_, {page});
}

void SquarePageTest::TearDown() {
  // The page is released while its document is still open.
  EXPECT_EQ(InFrame([&] { PDPageRelease(page_); }), 0);
  CloseFile(opened_);
  LibraryTest::TearDown();
}

void SquarePageTest::Acquire(const std::string& file) {
  opened_ = OpenFile(file);
  ASSERT_EQ(opened_.error, 0) << file;
  ASSERT_EQ(InFrame([&] {
              page_ = PDDocAcquirePage(opened_.document, 0);
              PDPageGetDefaultMatrix(page_, &matrix_);
            }),
            0);
}
