// SPDX-License-Identifier: GPL-2.0-or-later
// The filter's page geometry and remembered passwords on pages the PDF
// library opens.
#include <gtest/gtest.h>

#include <string.h>

#include "authorisation.h"
#include "commands.h"
#include "host/host.h"
#include "library_page_fixture.h"

namespace {

// Runs the filter's measuring, rendering and command functions on PDFs opened by the library, and
// reads the results from the FilterRecord and the host's logs. The lower-level tests open a page
// themselves, call the filter inside RunInFrame, which turns a raised error into a false result
// and a code, and then release the page. The password tests go through the Do functions, which
// open the file named in the record. The remembered password belongs to no record, so a test that
// sets it has to clear it before it ends.
TEST_F(LibraryPage, SizeAtEachResolution) {
  struct Row {
    double width, height;
    int32_t resolutionIndex, pixelsWide, pixelsHigh;
  };
  // Products are cut, not rounded: 842 * 300 / 72 = 3508.3 gives 3508, and 595 * 96 / 72 = 793.3
  // gives 793.
  for (Row row :
       {Row{612, 792, 0, 612, 792}, Row{612, 792, 1, 816, 1056}, Row{612, 792, 2, 1019, 1319},
        Row{612, 792, 3, 2549, 3299}, Row{595, 842, 0, 595, 842}, Row{595, 842, 1, 793, 1122},
        Row{595, 842, 2, 991, 1403}, Row{595, 842, 3, 2479, 3508}}) {
    PdfOptions options;
    options.pages = {{row.width, row.height}};
    std::string pdf = MakePdf("page.pdf", options);
    FilterRecord record;
    memset(&record, 0, sizeof record);
    OpenedPage opened = {};
    ASSERT_TRUE(Open(pdf, 0, &opened));
    // The resolution index comes first here.
    PageSelection selection = {row.resolutionIndex, 0};
    int32_t error = 0;
    EXPECT_TRUE(RunInFrame([&] { FillPageInfo(&record, opened.page, &selection); }, &error));
    // Releasing comes before the size checks, and the call above is an EXPECT, so the page is
    // released even when measuring fails.
    ReleaseOpenedPage(&opened, &record);
    EXPECT_EQ(record.width, row.pixelsWide) << row.width << " at index " << row.resolutionIndex;
    EXPECT_EQ(record.height, row.pixelsHigh) << row.height << " at index " << row.resolutionIndex;
    EXPECT_EQ(record.status, 0);
  }
}

// A raster the device cannot hold is refused before anything is made for it.
TEST_F(LibraryPage, PageTooLargeAt300DpiIsRefused) {
  PdfOptions options;
  options.pages = {{8000, 200}};  // 33333 pixels wide at 300 dpi
  std::string pdf = MakePdf("wide.pdf", options);
  Host host;
  std::unique_ptr<FilterRecord> record = host.NewRecord();
  OpenedPage opened = {};
  ASSERT_TRUE(Open(pdf, 0, &opened));
  // The counts are compared with this snapshot, because devices made earlier would make an
  // absolute number meaningless.
  PlacedTestCounts before = PlacedTestGetCounts();
  PageSelection selection = {3, 0};
  int32_t error = 0;
  EXPECT_FALSE(RunInFrame([&] { RenderPreview(record.get(), opened.page, &selection); }, &error));
  EXPECT_EQ(error, 1);
  EXPECT_EQ(record->status, StatusNoMemory);
  EXPECT_EQ(PlacedTestGetCounts().devices, before.devices);
  EXPECT_TRUE(host.Callbacks().RowCalls().empty());

  // The same record is used again, so the StatusNoMemory of the refused attempt has to go before
  // the final check for 0 can mean anything.
  record->status = 0;
  selection = {2, 0};  // 13333 pixels wide at 120 dpi fits
  host.Callbacks().Expect(record.get());
  EXPECT_TRUE(RunInFrame(
      [&] {
        // The page is measured before it is rendered, as the info command precedes the import.
        FillPageInfo(record.get(), opened.page, &selection);
        RenderPreview(record.get(), opened.page, &selection);
      },
      &error));
  EXPECT_EQ(host.Callbacks().RowCalls().at(1).width, 13333);
  EXPECT_EQ(record->status, 0);
  EXPECT_TRUE(host.Callbacks().Errors().empty()) << host.Callbacks().Errors().front();
  ReleaseOpenedPage(&opened, record.get());
}

// The password remembered by the password dialog opens the document for the
// info and import commands until CmdRelease forgets it.
TEST_F(LibraryPage, RememberedPasswordServesUntilRelease) {
  std::string locked = LockedPdf();
  Host host;
  std::unique_ptr<FilterRecord> record = host.NewRecord();
  // The record holds a pointer into the string's own buffer, so locked has to outlive the record's
  // use and stay unmodified.
  record->filePath = locked.data();
  PageSelection selection = {0, 0};

  RememberPassword("secret");
  EXPECT_EQ(DoGetInfo(record.get(), &selection), 1);
  EXPECT_EQ(record->width, 612);
  host.Callbacks().Expect(record.get());
  EXPECT_EQ(DoImport(record.get(), &selection), 1);
  EXPECT_EQ(record->status, 0);
  ASSERT_NE(record->tempFileRef, nullptr);
  // The id is copied now because DoRelease sets tempFileRef to null, and the lookup afterwards
  // needs it.
  TempFileId id = *static_cast<TempFileId*>(record->tempFileRef);

  EXPECT_EQ(DoRelease(record.get()), 1);
  EXPECT_EQ(record->tempFileRef, nullptr);
  EXPECT_EQ(host.TempFiles().Find(id), nullptr);
  const char* storage = RememberedPassword();
  // The bound is inclusive: the storage has kMaxPasswordLength bytes and one more for the
  // terminator, and each must be zero.
  for (size_t i = 0; i <= kMaxPasswordLength; ++i) ASSERT_EQ(storage[i], 0) << i;
  // A second release still succeeds but has nothing left to free, so the log keeps a single
  // ReleaseTempFile call.
  EXPECT_EQ(DoRelease(record.get()), 1);
  EXPECT_EQ(host.Log().CallsOf("ReleaseTempFile").size(), 1u);

  std::unique_ptr<FilterRecord> again = host.NewRecord();
  again->filePath = locked.data();
  // With the password forgotten, info still returns 1 with status 0 and just leaves the width at
  // 0, while the import below reports a read error.
  EXPECT_EQ(DoGetInfo(again.get(), &selection), 1);
  EXPECT_EQ(again->status, 0);
  EXPECT_EQ(again->width, 0);
  host.Callbacks().Expect(again.get());
  EXPECT_EQ(DoImport(again.get(), &selection), 0);
  EXPECT_EQ(again->status, StatusReadError);
}

TEST_F(LibraryPage, WrongRememberedPasswordOpensNothing) {
  std::string locked = LockedPdf();
  Host host;
  std::unique_ptr<FilterRecord> record = host.NewRecord();
  record->filePath = locked.data();
  PageSelection selection = {0, 0};
  RememberPassword("not the secret");
  host.Callbacks().Expect(record.get());
  EXPECT_EQ(DoImport(record.get(), &selection), 0);
  EXPECT_EQ(record->status, StatusReadError);
  // No release follows the failed import, so the password is cleared here to keep it from the
  // tests that run later in the process.
  ForgetPassword();
}

}  // namespace
