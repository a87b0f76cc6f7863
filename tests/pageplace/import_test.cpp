// SPDX-License-Identifier: GPL-2.0-or-later
#include <string.h>

#include <chrono>

#include "placement_fixture.h"
#include "raster_check.h"

namespace {

using Import = Placement;

// Sends import and info commands to the filter through a recording host and checks what comes
// back. A test makes a PDF, builds a record for it, runs a command with Call, then compares the
// record's fields with the row calls, progress calls and service calls the host noted. Pixels are
// checked by sampling the delivered image against the test page's known pattern. Tests that repeat
// an import and count its callbacks take a new host each round, so that the counts start from
// nothing.
constexpr int32_t kDotsPerKilometreAt72 = 2834646;

// The centre of a quadrant of a w x h raster.
void QuadrantCentre(PdfQuadrant quadrant, int32_t w, int32_t h, int32_t* x, int32_t* y) {
  *x = (quadrant == TopRight || quadrant == BottomRight) ? 3 * w / 4 : w / 4;
  *y = (quadrant == BottomLeft || quadrant == BottomRight) ? 3 * h / 4 : h / 4;
}

void ExpectPagePattern(const RowImage& image, int pageIndex, int32_t w, int32_t h) {
  // For a 612 x 792 raster the samples lie at x 153 or 459 and y 198 or 594, far from the edges
  // where neighbouring colours could blend. Rows count downwards, so the bottom quadrants have the
  // larger y.
  for (PdfQuadrant quadrant : {TopLeft, TopRight, BottomLeft, BottomRight}) {
    int32_t x, y;
    QuadrantCentre(quadrant, w, h, &x, &y);
    PatternColor expected = PatternColorOf(pageIndex, quadrant);
    PatternColor got = DeliveredPixel(image, x, y);
    EXPECT_TRUE(NearColor(got, expected))
        << "at " << x << ", " << y << ": " << ColorText(got) << " for " << ColorText(expected);
  }
}

TEST_F(Import, DeliversThePageInOneRowCallBlueGreenRed) {
  std::string pdf = MakePdf("a.pdf");
  auto record = RecordFor(pdf);
  ASSERT_EQ(Call(CmdImport, record.get()), 1);
  EXPECT_EQ(record->status, 0);
  EXPECT_EQ(record->width, 612);
  EXPECT_EQ(record->height, 792);
  EXPECT_EQ(record->bitsPerPixel, 24);
  EXPECT_EQ(record->rowBitsPerPixel, 24);
  // 72 dots in 0.0254 m make 2834645.67 dots per kilometre, which rounds to 2834646.
  EXPECT_EQ(record->xResolution, kDotsPerKilometreAt72);
  EXPECT_EQ(record->yResolution, kDotsPerKilometreAt72);

  const CallbackRecorder& callbacks = host_->Callbacks();
  EXPECT_TRUE(callbacks.Errors().empty()) << callbacks.Errors().front();
  // The first call announces the image and the second brings all its rows. This has to be an
  // ASSERT, since the lines below index both calls.
  ASSERT_EQ(callbacks.RowCalls().size(), 2u);
  const RowCall& begin = callbacks.RowCalls()[0];
  EXPECT_TRUE(begin.begin);
  EXPECT_EQ(begin.firstRow, 4);
  const RowCall& rows = callbacks.RowCalls()[1];
  EXPECT_EQ(rows.firstRow, 0);
  EXPECT_EQ(rows.rowCount, 792);
  EXPECT_EQ(rows.width, 612);
  // 612 pixels of 3 bytes are 1836, already a multiple of four, so the rows have no padding here.
  EXPECT_EQ(rows.bytesPerRow, 1836);
  EXPECT_EQ(rows.percent, 50);
  ExpectPagePattern(callbacks.Image(), 0, 612, 792);

  ASSERT_EQ(callbacks.ProgressCalls().size(), 1u);
  EXPECT_EQ(callbacks.ProgressCalls()[0].percent, 100);
  EXPECT_EQ(callbacks.ProgressCalls()[0].progressData, kHostProgressData);
  EXPECT_EQ(Call(CmdRelease, record.get()), 1);
}

TEST_F(Import, RefusedRowCallsFailWithProgressAll) {
  std::string pdf = MakePdf("a.pdf");
  // Refusing call 1 stops the import at the announcement, refusing call 2 at the rows themselves.
  for (int refusedCall : {1, 2}) {
    // The old host is destroyed before the new one is built; a plain assignment would have both
    // alive for a moment.
    host_ = nullptr;
    host_ = std::make_unique<Host>();
    host_->Failures().Fail("putRowsProc", refusedCall);
    auto record = RecordFor(pdf);
    EXPECT_EQ(Call(CmdImport, record.get()), 0);
    EXPECT_EQ(record->status, StatusFailed);
    const std::vector<RowCall>& calls = host_->Callbacks().RowCalls();
    ASSERT_EQ(calls.size(), static_cast<size_t>(refusedCall)) << "no call after the refused one";
    EXPECT_EQ(calls.back().result, 0);
    // Progress still reaches 100 exactly once after a failure, as it does after a success.
    ASSERT_EQ(host_->Callbacks().ProgressCalls().size(), 1u);
    EXPECT_EQ(host_->Callbacks().ProgressCalls()[0].percent, 100);
    EXPECT_TRUE(host_->Log().CallsOf("CreateTempFile").empty());
    EXPECT_EQ(record->tempFileRef, nullptr);
  }
}

TEST_F(Import, PreviewFillsTheFrameAndWritesNoEps) {
  std::string pdf = MakePdf("a.pdf");
  auto record = RecordFor(pdf, FlagPreview);
  // Left, top, right and bottom give a frame of 100 x 50. The raster takes its size from the
  // frame, while the record's width and height stay those of the page.
  record->frameRect = {10, 20, 110, 70};
  ASSERT_EQ(Call(CmdImport, record.get()), 1);
  EXPECT_EQ(record->width, 612);  // the page at 72 dpi, as the info answer says
  EXPECT_EQ(record->height, 792);
  EXPECT_EQ(record->xResolution, kDotsPerKilometreAt72);
  EXPECT_EQ(record->yResolution, kDotsPerKilometreAt72);
  const RowCall& rows = host_->Callbacks().RowCalls().at(1);
  EXPECT_EQ(rows.width, 100);
  EXPECT_EQ(rows.rowCount, 50);
  EXPECT_EQ(rows.bytesPerRow, 300);
  // Fitted by the height: 50 / 792 of the page, 38 pixels wide, then white.
  const RowImage& image = host_->Callbacks().Image();
  // The page covers columns 0 to 37 of the frame. Its middle is near column 19 and row 25, so (5,
  // 5) falls in the top left quadrant and (33, 45) in the bottom right, while column 60 is past
  // the page.
  EXPECT_TRUE(NearColor(DeliveredPixel(image, 5, 5), PatternColorOf(0, TopLeft)));
  EXPECT_TRUE(NearColor(DeliveredPixel(image, 33, 45), PatternColorOf(0, BottomRight)));
  EXPECT_TRUE(NearColor(DeliveredPixel(image, 60, 25), PatternColor{255, 255, 255}));
  EXPECT_TRUE(host_->Log().Calls().empty());
  EXPECT_EQ(record->tempFileRef, nullptr);
}

TEST_F(Import, RowBytesRoundUpToFour) {
  std::string pdf = MakePdf("a.pdf");
  struct Row {
    int32_t width, rowBytes;
  };
  // Three bytes a pixel make 3, 12 and 15 bytes, which round up to 4, 12 and 16; the middle case
  // must gain nothing.
  for (Row row : {Row{1, 4}, Row{4, 12}, Row{5, 16}}) {
    host_ = nullptr;
    host_ = std::make_unique<Host>();
    auto record = RecordFor(pdf, FlagPreview);
    record->frameRect = {0, 0, row.width, 3};
    ASSERT_EQ(Call(CmdImport, record.get()), 1);
    const RowCall& rows = host_->Callbacks().RowCalls().at(1);
    EXPECT_EQ(rows.width, row.width);
    EXPECT_EQ(rows.bytesPerRow, row.rowBytes);
  }
}

// Rasters the device cannot hold, or whose pixels a 32-bit host could not
// spare, are refused at once, before anything is made.
TEST_F(Import, RasterBeyondTheDeviceIsRefused) {
  std::string pdf = MakePdf("a.pdf");
  struct Row {
    RECT frame;
    int32_t status;
  };
  // 32768 is one more than a signed 16-bit number holds. From INT32_MIN to INT32_MAX the width
  // does not fit in 32 bits: a plain subtraction would wrap to -1 and look like an empty frame,
  // yet StatusNoMemory is expected. 20000 x 20000 has sides within range but needs 1.2 GB at 3
  // bytes a pixel. Frames without area are StatusUnsupported instead.
  for (Row row :
       {Row{{0, 0, 32768, 10}, StatusNoMemory}, Row{{0, 0, 10, 40000}, StatusNoMemory},
        Row{{INT32_MIN, 0, INT32_MAX, 10}, StatusNoMemory},
        Row{{0, 0, 30000, 30000}, StatusNoMemory}, Row{{0, 0, 20000, 20000}, StatusNoMemory},
        Row{{5, 5, 5, 50}, StatusUnsupported}, Row{{0, 0, 0, 0}, StatusUnsupported}}) {
    host_ = nullptr;
    host_ = std::make_unique<Host>();
    auto record = RecordFor(pdf, FlagPreview);
    record->frameRect = row.frame;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Call(CmdImport, record.get()), 0);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
    EXPECT_EQ(record->status, row.status);
    EXPECT_TRUE(host_->Callbacks().RowCalls().empty());
    EXPECT_EQ(host_->Callbacks().ProgressCalls().size(), 1u);
  }
}

TEST_F(Import, WholePointsOfTheCropBox) {
  struct Row {
    double width;
    int32_t pixels;
  };
  // A half point rounds up, so 612.5 gives 613 and 612.49 gives 612.
  for (Row row : {Row{612.5, 613}, Row{612.49, 612}, Row{595, 595}, Row{1, 1}}) {
    PdfOptions options;
    options.pages = {{row.width, 842}};
    // to_string writes six decimals, so each width gets a file of its own, such as
    // w612.490000.pdf.
    std::string pdf = MakePdf("w" + std::to_string(row.width) + ".pdf", options);
    auto record = RecordFor(pdf);
    ASSERT_EQ(Call(CmdGetInfo, record.get()), 1);
    EXPECT_EQ(record->width, row.pixels) << row.width;
    EXPECT_EQ(record->height, 842);
  }
}

TEST_F(Import, InfoAnswer) {
  std::string pdf = MakePdf("a.pdf");
  auto record = RecordFor(pdf);
  // Filled with junk first, so that a field in this stretch the command forgets to write cannot
  // pass as a proper answer.
  memset(&record->infoA, 0x5A, offsetof(FilterRecord, filePath) - offsetof(FilterRecord, infoA));
  record->paletteSize = 7;
  record->palette = reinterpret_cast<uint8_t*>(0x1234);
  record->infoD = 9;
  ASSERT_EQ(Call(CmdGetInfo, record.get()), 1);
  EXPECT_EQ(record->infoA, 1);
  EXPECT_EQ(record->infoB, 1);
  EXPECT_EQ(record->width, 612);
  EXPECT_EQ(record->height, 792);
  EXPECT_EQ(record->bitsPerPixel, 24);
  EXPECT_EQ(record->rowBitsPerPixel, 24);
  // Info answers 0 for the resolution, where an import of the same page gives
  // kDotsPerKilometreAt72.
  EXPECT_EQ(record->xResolution, 0);
  EXPECT_EQ(record->yResolution, 0);
  EXPECT_EQ(record->infoC, 0);
  EXPECT_EQ(record->infoD, 1);
  EXPECT_EQ(record->paletteSize, 0);
  // The pointer must come back as it was, although paletteSize is set to 0.
  EXPECT_EQ(record->palette, reinterpret_cast<uint8_t*>(0x1234));
}

TEST_F(Import, UnreadableFilesGiveTheirStatus) {
  std::string notPdf = scratch_.Path("text.pdf");
  FILE* file = fopen(notPdf.c_str(), "w");
  ASSERT_NE(file, nullptr);
  fputs("just some text, no PDF at all\n", file);
  fclose(file);
  struct Row {
    std::string path;
    int32_t status;
  };
  for (const Row& row : {Row{scratch_.Path("missing.pdf"), StatusReadError},
                         Row{notPdf, StatusUnsupported}, Row{"", StatusFailed}}) {
    for (uint32_t command : {CmdGetInfo, CmdImport}) {
      // Each command needs a new record, because a status left by the one before would be kept and
      // make the next fail.
      auto record = RecordFor(row.path);
      EXPECT_EQ(Call(command, record.get()), 0) << row.path;
      EXPECT_EQ(record->status, row.status) << row.path;
    }
  }
}

TEST_F(Import, StatusAlreadySetIsKept) {
  std::string pdf = MakePdf("a.pdf");
  auto record = RecordFor(pdf);
  record->status = StatusCreateFile;
  // The command fails without replacing the earlier error, so a record that has failed cannot
  // simply be used again.
  EXPECT_EQ(Call(CmdGetInfo, record.get()), 0);
  EXPECT_EQ(record->status, StatusCreateFile);
}

}  // namespace
