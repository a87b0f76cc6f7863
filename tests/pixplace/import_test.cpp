// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <string.h>

#include "linked_filter_session.h"
#include "module_values.h"

namespace {

// Runs Import on generated EPS files and checks the calls its row callback receives: which rows
// arrive, in what order, with which bytes, and what status a refused import leaves. The usual path
// is GetInfo, then a frame or flags set on the record, then Import, after which the delivered rows
// are compared with the fixture's own pixels, mostly through ExpectCrop. The session's calls
// include the opening begin call, while Rows() holds row deliveries only. Frame edges are
// inclusive, and frame rows count upwards from the last stored row.
struct Crop {
  int32_t left, top, right, bottom;
};

// The rows of a crop, in frame coordinates whose rows count from the last
// stored row: delivered row n is stored row height - 1 - bottom + n.
void ExpectCrop(const LinkedFilterSession& session, const EpsImage& image, Crop crop,
                const std::string& name) {
  std::vector<RowCall> rows = session.Rows();
  // Both edges belong to the crop: columns 10 to 19 are 10 columns.
  int32_t width = crop.right - crop.left + 1;
  // A failed ASSERT leaves this helper only; the calling test goes on with its next case.
  ASSERT_EQ(rows.size(), size_t(crop.bottom - crop.top + 1)) << name;
  for (size_t n = 0; n < rows.size(); ++n) {
    // In an image of 100 rows, frame rows 20 to 29 are stored rows 70 to 79: the first delivered
    // row is 100 - 1 - 29 = 70. Rows arrive in stored order although the frame counts the other
    // way.
    int32_t stored = image.height - 1 - crop.bottom + int32_t(n);
    Bytes expected = DeliveredRow(image, stored, crop.left, width);
    EXPECT_EQ(rows[n].width, width) << name;
    EXPECT_EQ(rows[n].bytesPerRow, int32_t(expected.size())) << name;
    EXPECT_EQ(rows[n].rowCount, 1) << name;
    EXPECT_EQ(rows[n].zero, 0) << name;
    EXPECT_EQ(rows[n].bytes, expected) << name << " row " << n;
  }
}

TEST(Import, AnnouncesTheImportWithTheRecordItself) {
  LinkedFilterSession session(MakeFixture(3, 2, 24).Write());
  // GetInfo is left out on purpose: the width checked at the end can then only come from Import
  // itself.
  ASSERT_EQ(session.Import(), 1);
  ASSERT_FALSE(session.calls.empty());
  const RowCall& begin = session.calls[0];
  // The begin call passes the address of the record where later calls pass row bytes, so a
  // callback has to tell the two apart before it reads data.
  EXPECT_EQ(begin.data, &session.record);
  EXPECT_EQ(begin.firstRow, 0);
  EXPECT_EQ(begin.zero, 0);
  EXPECT_EQ(begin.rowCount, 0);
  EXPECT_EQ(begin.width, 0);
  EXPECT_EQ(begin.bytesPerRow, 0);
  EXPECT_EQ(begin.percent, 0);
  EXPECT_EQ(begin.userData, session.record.userData);
  EXPECT_EQ(session.record.width, 3) << "the info answer is in place before the begin call";
}

TEST(Import, RefusedBeginCallEndsTheImportWithoutStatus) {
  LinkedFilterSession session(MakeFixture(3, 2, 24).Write());
  session.beginAnswer = 0;
  EXPECT_EQ(session.Import(), 0);
  // A refusal by the callback is no error: the result is 0 but the status stays 0, unlike a file
  // that cannot be read.
  EXPECT_EQ(session.record.status, 0);
  EXPECT_TRUE(session.Rows().empty());
}

TEST(Import, RowsAreNumberedAndReportTheirShare) {
  const struct {
    int32_t height;
    bool block;
    // Without an embedded block rows are numbered from 0 upwards, with one from the height down to
    // 1. The percentage is that of the rows delivered before this one, rounded to the nearest: 2
    // of 3 rows give 67, and 100 is not reached.
    std::vector<int32_t> numbers;
    std::vector<int32_t> percents;
  } cases[] = {
      {3, false, {0, 1, 2}, {0, 33, 67}},
      {3, true, {3, 2, 1}, {0, 33, 67}},
      {10, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
      {1, true, {1}, {0}},
  };
  for (const auto& c : cases) {
    EpsFixture fixture = MakeFixture(5, c.height, 24);
    // One byte is enough to switch the numbering; its value plays no part here.
    if (c.block) fixture.options.embeddedBlock = Bytes{7};
    LinkedFilterSession session(fixture.Write());
    ASSERT_EQ(session.GetInfo(), 1);
    ASSERT_EQ(session.Import(), 1);
    std::vector<int32_t> numbers, percents;
    for (const RowCall& row : session.Rows()) {
      numbers.push_back(row.firstRow);
      percents.push_back(row.percent);
      // 5 pixels of 3 bytes are 15; a row rounded up to a multiple of four would have 16.
      EXPECT_EQ(row.bytesPerRow, 15) << "no padding";
    }
    EXPECT_EQ(numbers, c.numbers) << c.height << " " << c.block;
    EXPECT_EQ(percents, c.percents) << c.height << " " << c.block;
  }
}

TEST(Import, TwentyFourBitPixelsComeOutBlueGreenRed) {
  EpsImage image;
  image.width = 2;
  image.height = 1;
  image.pixels = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
  LinkedFilterSession session(WriteEps(image, {}));
  ASSERT_EQ(session.GetInfo(), 1);
  ASSERT_EQ(session.Import(), 1);
  ASSERT_EQ(session.Rows().size(), 1u);
  EXPECT_EQ(session.Rows()[0].bytes, (Bytes{0x33, 0x22, 0x11, 0x66, 0x55, 0x44}));
}

TEST(Import, FrameCropsInFrameRowsCountedFromTheLastStoredRow) {
  // A frame whose right edge is not beyond its left, or bottom not beyond its top, counts as none
  // and gives the whole image. Otherwise it is clipped to the image. When clipping leaves a single
  // column or row, as with columns 99 to 150, just one pixel is delivered: column 0 of the last
  // stored row.
  const struct {
    const char* name;
    Crop frame;
    Crop delivered;
  } cases[] = {
      {"empty", {0, 0, 0, 0}, {0, 0, 99, 99}},
      {"one column wide", {5, 0, 5, 99}, {0, 0, 99, 99}},
      {"one row high", {0, 7, 99, 7}, {0, 0, 99, 99}},
      {"inverted", {50, 50, 10, 10}, {0, 0, 99, 99}},
      {"inside", {10, 20, 19, 29}, {10, 20, 19, 29}},
      {"larger", {-5, -5, 200, 200}, {0, 0, 99, 99}},
      {"outside", {200, 200, 300, 300}, {0, 0, 0, 0}},
      {"last column only", {99, 0, 150, 99}, {0, 0, 0, 0}},
      {"last row only", {0, 99, 99, 150}, {0, 0, 0, 0}},
      {"corner", {90, -10, 120, 3}, {90, 0, 99, 3}},
  };
  for (int32_t depth : {8, 24, 32}) {
    EpsFixture fixture = MakeFixture(100, 100, depth);
    Bytes file = fixture.Write();
    for (const auto& c : cases) {
      LinkedFilterSession session(file);
      ASSERT_EQ(session.GetInfo(), 1);
      session.SetFrame(c.frame.left, c.frame.top, c.frame.right, c.frame.bottom);
      ASSERT_EQ(session.Import(), 1) << c.name;
      ExpectCrop(session, fixture.image, c.delivered,
                 std::string(c.name) + " at " + std::to_string(depth));
    }
  }
}

TEST(Import, OneBitCropsShiftEveryByteAndKeepTheStoredBitsBehind) {
  EpsFixture fixture = MakeFixture(10, 4, 1);
  // A row of 10 pixels takes 2 bytes, the second holding 2 pixels and 6 bits of padding. Setting
  // the padding shows whether a shifted crop carries the stored bits along or fills up with zeros.
  for (int32_t y = 0; y < 4; ++y) fixture.image.pixels[2 * y + 1] |= 0x3F;  // padding bits set
  Bytes file = fixture.Write();
  // The left edges cover different shifts within a byte, and column 8 starts on a byte boundary,
  // where no shift is needed.
  const Crop cases[] = {{3, 0, 9, 3}, {0, 0, 9, 3}, {1, 1, 8, 2},
                        {8, 0, 9, 3}, {2, 0, 2, 0}, {5, 0, 6, 3}};
  for (const Crop& crop : cases) {
    LinkedFilterSession session(file);
    ASSERT_EQ(session.GetInfo(), 1);
    session.SetFrame(crop.left, crop.top, crop.right, crop.bottom);
    ASSERT_EQ(session.Import(), 1);
    // Columns 2 to 2 are a frame without width, which gives the whole image instead of one column.
    Crop delivered = crop.right == crop.left ? Crop{0, 0, 9, 3} : crop;
    ExpectCrop(session, fixture.image, delivered,
               "columns " + std::to_string(crop.left) + " to " + std::to_string(crop.right));
  }
}

TEST(Import, OneBitColumnsThreeToNineDeliverStoredBitsThreeToTen) {
  EpsImage image;
  image.width = 10;
  image.height = 2;
  image.bits = image.components = 1;
  image.pixels = {0b10110100, 0b11100000, 0b00011111, 0b01011111};
  LinkedFilterSession session(WriteEps(image, {}));
  ASSERT_EQ(session.GetInfo(), 1);
  session.SetFrame(3, 0, 9, 1);
  ASSERT_EQ(session.Import(), 1);
  std::vector<RowCall> rows = session.Rows();
  ASSERT_EQ(rows.size(), 2u);
  // The stored bits are 10110100 11100000. Dropping the first three leaves 10100 from the first
  // byte and 111 from the second. Only 7 of the 8 delivered bits are pixels; the last is stored
  // bit 10, which is padding.
  EXPECT_EQ(rows[0].bytes, Bytes{0b10100111});
  EXPECT_EQ(rows[1].bytes, Bytes{0b11111010});
  EXPECT_EQ(rows[0].width, 7);
}

TEST(Import, EveryCatalogueFileDeliversItsImageWholeAndCropped) {
  for (const EpsFixture& fixture : EpsCatalogue()) {
    LinkedFilterSession session(fixture.Write());
    ASSERT_EQ(session.GetInfo(), 1) << fixture.name;
    ASSERT_EQ(session.Import(), 1) << fixture.name;
    ExpectCrop(session, fixture.image, {0, 0, fixture.image.width - 1, fixture.image.height - 1},
               fixture.name);
    LinkedFilterSession cropped(fixture.Write());
    ASSERT_EQ(cropped.GetInfo(), 1) << fixture.name;
    // This crop needs images of at least 4 columns and 3 rows. A smaller one added to the
    // catalogue would have its crop clipped and fail the check below.
    cropped.SetFrame(1, 1, 3, 2);
    ASSERT_EQ(cropped.Import(), 1) << fixture.name;
    ExpectCrop(cropped, fixture.image, {1, 1, 3, 2}, fixture.name + " cropped");
  }
}

TEST(Import, MissingRowCallbackOrFileBytesFailWithoutACrash) {
  LinkedFilterSession noCallback(MakeFixture(3, 2, 24).Write());
  // Without a callback nobody can accept the begin call, so the result equals a refusal: 0, with
  // no status.
  noCallback.record.putRowsProc = nullptr;
  EXPECT_EQ(noCallback.Import(), 0);
  EXPECT_EQ(noCallback.record.status, 0) << "as a refused begin call";

  LinkedFilterSession noBytes(MakeFixture(3, 2, 24).Write());
  noBytes.record.fileData = nullptr;
  EXPECT_EQ(noBytes.GetInfo(), 0);
  EXPECT_EQ(noBytes.record.status, StatusNotRecognized);
  EXPECT_EQ(noBytes.Import(), 0);
}

TEST(Import, PlanarRowsAreCroppedPlaneByPlane) {
  EpsFixture fixture = MakeFixture(9, 6, 32);
  // Planar storage changes how the file is written, not fixture.image, so the same expected rows
  // hold as for interleaved pixels.
  fixture.options.planar = true;
  LinkedFilterSession session(fixture.Write());
  ASSERT_EQ(session.GetInfo(), 1);
  session.SetFrame(2, 1, 6, 3);
  ASSERT_EQ(session.Import(), 1);
  ExpectCrop(session, fixture.image, {2, 1, 6, 3}, "planar crop");
}

// A planar file whose depth is not 32 is read as the bytes it stores, within
// rowBytes.
TEST(Import, PlanarMarkWithAnotherDepthReadsTheStoredBytes) {
  EpsFixture fixture = MakeFixture(6, 3, 8);
  // The mark goes directly in front of the parameter line, where a planar file has it, while the
  // image data stays that of a plain 8-bit file.
  Bytes file = ReplaceFirst(fixture.Write(), "6 3 8 1 0 0", "true msimage\n6 3 8 1 0 0");
  LinkedFilterSession session(file);
  ASSERT_EQ(session.GetInfo(), 1);
  ASSERT_EQ(session.Import(), 1);
  // Shows that the mark was seen; without this check the test would also pass if it had been
  // missed.
  EXPECT_EQ(g_planarImage, 1);
  ExpectCrop(session, fixture.image, {0, 0, 5, 2}, "msimage at 8 bits");
}

TEST(Import, RowsFollowTheDepthTheRecordHoldsWhenTheImportStarts) {
  EpsFixture fixture = MakeFixture(4, 2, 24);
  LinkedFilterSession session(fixture.Write());
  ASSERT_EQ(session.GetInfo(), 1);
  // Changed between the two calls, this depth decides the row layout: 4 pixels of 8 bits are 4
  // bytes instead of 12. Import must therefore pick it up before it fills in the info answer
  // again.
  session.record.rowBitsPerPixel = 8;
  ASSERT_EQ(session.Import(), 1);
  std::vector<RowCall> rows = session.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].bytesPerRow, 4);
  const uint8_t* stored = fixture.image.Row(0);
  // At 8 bits no red and blue are exchanged, so the first four bytes come out in stored order.
  EXPECT_EQ(rows[0].bytes, Bytes(stored, stored + 4));
  EXPECT_EQ(session.record.rowBitsPerPixel, 24) << "the info answer is filled again";
}

// Without the info command first the record holds no depth: every reader
// then lays its rows out by the file's depth, as after the info command.
TEST(Import, WithoutTheInfoCommandRowsFollowTheFilesDepth) {
  for (int32_t depth : {1, 8, 24, 32}) {
    EpsFixture fixture = MakeFixture(12, 6, depth);
    // Flags of 0 take the cropping reader and FlagScaleToFrame the scaling one; both have to find
    // the depth by themselves.
    for (uint32_t flags : {0u, uint32_t{FlagScaleToFrame}}) {
      LinkedFilterSession informed(fixture.Write());
      LinkedFilterSession uninformed(fixture.Write());
      // Both sessions get the same flags and frame, which leaves the missing GetInfo as the only
      // difference between them.
      for (LinkedFilterSession* session : {&informed, &uninformed}) {
        session->record.flags = flags;
        session->SetFrame(1, 1, 8, 4);
      }
      ASSERT_EQ(informed.GetInfo(), 1);
      ASSERT_EQ(informed.Import(), 1) << depth;
      ASSERT_EQ(uninformed.Import(), 1) << depth;
      std::vector<RowCall> expected = informed.Rows(), rows = uninformed.Rows();
      ASSERT_EQ(rows.size(), expected.size()) << depth;
      for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].bytesPerRow, expected[i].bytesPerRow) << depth << " row " << i;
        EXPECT_EQ(rows[i].bytes, expected[i].bytes) << depth << " row " << i;
      }
    }
  }
}

TEST(Import, TruncatedDataEndsAfterTheLastCompleteRow) {
  EpsFixture fixture = MakeFixture(4, 5, 24);
  // With all digits on one line, an offset into the data is also a count of digits; line ends
  // would spoil the sum below.
  fixture.options.hexLineLength = 0;
  Bytes file = fixture.Write();
  size_t data = HeaderLength(file);
  // A row is 4 x 3 = 12 bytes, or 24 digits, and the image needs 120. The counts lie on and beside
  // row borders: 23 digits give no row, 24 and 25 give one, 95 give three and 119 give four. None
  // is enough for success.
  for (size_t digits : {0, 1, 23, 24, 25, 48, 95, 96 + 23}) {
    Bytes cut(file.begin(), file.begin() + data + digits);
    LinkedFilterSession session(cut);
    ASSERT_EQ(session.GetInfo(), 1);
    EXPECT_EQ(session.Import(), 0) << digits;
    EXPECT_EQ(session.record.status, 0) << digits;
    EXPECT_EQ(session.Rows().size(), digits / 24) << digits;
  }
}

TEST(Import, ImageDataThatCannotBeLocatedFailsAfterAttachingTheExtraData) {
  // Each edit spoils the text that leads to the image data but leaves the parameters alone, so
  // GetInfo still succeeds and the failure belongs to Import.
  const struct {
    EpsLayout layout;
    const char* from;
    const char* to;
  } cases[] = {{EpsLayout::EndPageSetup, "@cc load @BMP", "@cc load @BM"},
               {EpsLayout::ImageData, "%%BeginBinary:", "%%Binary:"}};
  for (const auto& c : cases) {
    EpsFixture fixture = MakeFixture(4, 2, 24, c.layout);
    fixture.options.embeddedBlock = Bytes{1, 2, 3};
    LinkedFilterSession session(ReplaceFirst(fixture.Write(), c.from, c.to));
    ASSERT_EQ(session.GetInfo(), 1);
    EXPECT_EQ(session.Import(), 0);
    EXPECT_EQ(session.record.status, StatusNotRecognized);
    // The embedded block is attached before the image data is looked for, so a failed import can
    // still leave extraData set.
    EXPECT_NE(session.record.extraData, nullptr);
    EXPECT_TRUE(session.Rows().empty());
  }
}

TEST(Import, GeometryThatCannotBeDeliveredIsRefusedBeforeTheBeginCall) {
  // GetInfo passes these numbers on without objecting; the check is made in Import. 100000000
  // pixels of 24 bits are 2400000000 bits, more than INT32_MAX, and are answered with
  // StatusNoMemory rather than StatusUnsupported.
  const struct {
    const char* name;
    const char* parameters;
    int32_t status;
  } cases[] = {
      {"zero width", "0 2 8 3 0 0", StatusUnsupported},
      {"zero height", "4 0 8 3 0 0", StatusUnsupported},
      {"negative width", "-4 2 8 3 0 0", StatusUnsupported},
      {"row beyond 32-bit offsets", "100000000 2 8 3 0 0", StatusNoMemory},
      {"negative depth", "4 2 -8 3 0 0", StatusUnsupported},
  };
  for (const auto& c : cases) {
    LinkedFilterSession session(
        ReplaceFirst(MakeFixture(4, 2, 24).Write(), "4 2 8 3 0 0", c.parameters));
    ASSERT_EQ(session.GetInfo(), 1) << c.name;
    EXPECT_EQ(session.Import(), 0) << c.name;
    EXPECT_EQ(session.record.status, c.status) << c.name;
    // Not even the begin call may have been made, so the receiver has no started import to undo.
    EXPECT_TRUE(session.calls.empty()) << c.name;
  }
}

// A row longer than the file could hold is never allocated: the import ends
// as it does for data that runs out.
TEST(Import, RowLongerThanTheFileEndsLikeTruncatedData) {
  // A row of 900000 pixels needs 5400000 digits. Its size fits in 32 bits, so it passes the
  // geometry check and the begin call is made, unlike the cases above.
  LinkedFilterSession session(
      ReplaceFirst(MakeFixture(4, 2, 24).Write(), "4 2 8 3 0 0", "900000 2 8 3 0 0"));
  ASSERT_EQ(session.GetInfo(), 1);
  EXPECT_EQ(session.Import(), 0);
  EXPECT_EQ(session.record.status, 0);
  EXPECT_EQ(session.calls.size(), 1u) << "the begin call only";
}

// The flags choose the reader: a preview is looked for first (a plain file
// has none), scaling needs a frame that is not empty, else the plain crop.
// The first delivered row ends with the stored pixel each reader picks.
TEST(Import, FlagsChooseTheReader) {
  const struct {
    const char* name;
    uint32_t flags;
    Crop frame;
    int32_t status;
    size_t rows;
    int32_t width;
    // The stored column that the last delivered pixel comes from tells the readers apart: for the
    // same two-column frame, scaling reaches column 3 and cropping stops at column 1.
    int32_t lastColumn;
  } cases[] = {
      {"preview", FlagPreview, {0, 0, 0, 0}, StatusUnsupported, 0, 0, 0},
      {"preview and scaling",
       FlagPreview | FlagScaleToFrame,
       {0, 0, 1, 1},
       StatusUnsupported,
       0,
       0,
       0},
      {"scaling", FlagScaleToFrame, {0, 0, 1, 1}, 0, 2, 2, 3},
      {"scaling to an empty frame", FlagScaleToFrame, {0, 0, 0, 0}, 0, 2, 4, 3},
      {"scaling to one column", FlagScaleToFrame, {1, 0, 1, 1}, 0, 2, 4, 3},
      {"cropping", 0, {0, 0, 1, 1}, 0, 2, 2, 1},
  };
  for (const auto& c : cases) {
    EpsFixture fixture = MakeFixture(4, 2, 24);
    LinkedFilterSession session(fixture.Write());
    ASSERT_EQ(session.GetInfo(), 1);
    // Set after GetInfo, because GetInfo itself refuses a plain file when FlagPreview is on, as
    // the end of this test shows.
    session.record.flags = c.flags;
    session.SetFrame(c.frame.left, c.frame.top, c.frame.right, c.frame.bottom);
    EXPECT_EQ(session.Import(), c.status ? 0 : 1) << c.name;
    EXPECT_EQ(session.record.status, c.status) << c.name;
    std::vector<RowCall> rows = session.Rows();
    ASSERT_EQ(rows.size(), c.rows) << c.name;
    if (rows.empty()) continue;
    ASSERT_EQ(rows[0].width, c.width) << c.name;
    const uint8_t* last = &rows[0].bytes[3 * (c.width - 1)];
    // Row 0 is right for all the cases that deliver rows: they cover both rows of the image, and
    // the first one delivered is the first one stored.
    const uint8_t* stored = &fixture.image.Row(0)[3 * c.lastColumn];
    EXPECT_EQ(Bytes(last, last + 3), Bytes({stored[2], stored[1], stored[0]})) << c.name;
  }
  LinkedFilterSession info(MakeFixture(4, 2, 24).Write());
  info.record.flags = FlagPreview;
  EXPECT_EQ(info.GetInfo(), 0);
  EXPECT_EQ(info.record.status, StatusUnsupported);
}

}  // namespace
