// SPDX-License-Identifier: GPL-2.0-or-later
// The filter's EPS output of a chosen page, drawn by Ghostscript.
#include "commands.h"
#include "eps_output.h"
#include "host/host.h"
#include "library_page_fixture.h"
#include "raster_check.h"

namespace {

// The page printed is the one asked for: each page's bottom right quadrant
// has a colour of its own.
TEST_F(LibraryPage, PrintsTheChosenPage) {
  PdfOptions options;
  options.pages.assign(4, {144, 144});
  std::string pdf = MakePdf("pages.pdf", options);
  for (int32_t pageIndex : {0, 2, 3}) {
    Host host;
    std::unique_ptr<FilterRecord> record = host.NewRecord();
    OpenedPage opened = {};
    ASSERT_TRUE(Open(pdf, 0, &opened));
    int32_t error = 0;
    EXPECT_TRUE(
        RunInFrame([&] { WritePageEps(record.get(), opened.document, pageIndex); }, &error));
    ReleaseOpenedPage(&opened, record.get());
    ASSERT_EQ(host.TempFiles().Outputs().size(), 1u);
    std::string ppm = scratch_.Path("page.ppm");
    ASSERT_TRUE(RenderPostScript(host.TempFiles().Outputs()[0].path, 36, ppm));
    PpmImage image;
    ASSERT_TRUE(ReadPpm(ppm, &image));
    ASSERT_EQ(image.width, 72);
    EXPECT_TRUE(NearColor(image.At(60, 60), PatternColorOf(pageIndex, BottomRight)))
        << "page " << pageIndex << ": " << ColorText(image.At(60, 60));
    DoRelease(record.get());
  }
}

}  // namespace
