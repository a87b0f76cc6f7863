// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "eps_records.h"
#include "library_startup.h"

namespace {

// One listed value of the print parameter record: what InitPrintParams
// writes without and with its flag, and what the library is handed.
struct PrintValue {
  // Bytes from the start of the record. A byte that no row covers is expected to be zero, apart
  // from the range pointer and the scale.
  size_t offset;
  size_t size;  // 2 or 4
  int32_t plain, flagged, handedOver;
};

// A row whose last two columns differ is one that CompletePrintRecords has to change: the value at
// offset 58 is 1 after the flag and must be back to 0 when handed over.
constexpr PrintValue kPrintValues[] = {
    {0, 4, 104, 104, 104}, {8, 4, 1, 1, 1},  {12, 2, 0, 0, 0}, {14, 2, 1, 1, 1}, {16, 2, 1, 1, 1},
    {20, 4, 1, 1, 1},      {24, 2, 0, 1, 1}, {26, 2, 2, 2, 2}, {44, 4, 0, 0, 0}, {48, 2, 1, 1, 1},
    {50, 2, 0, 0, 0},      {52, 2, 0, 0, 0}, {54, 2, 0, 1, 1}, {56, 2, 1, 1, 1}, {58, 2, 0, 1, 0},
    {60, 2, 0, 0, 0},      {62, 2, 0, 1, 1}, {64, 2, 0, 0, 0}, {72, 2, 0, 0, 0}, {74, 2, 0, 0, 0},
    {76, 2, 1, 1, 1},      {78, 2, 0, 0, 0}, {80, 2, 0, 1, 1},
};
// The bits of the float 100.0: the exponent field 133 gives 2 to the 6th, and 1.5625 * 64 = 100.
constexpr uint32_t kHundredPercentBits = 0x42C80000;

enum Column { Plain, Flagged, HandedOver };

// The 104 bytes the table gives for a column, the range pointer included.
std::vector<uint8_t> ExpectedPrintParams(Column column, const PdfPageRange* range) {
  std::vector<uint8_t> bytes(sizeof(PdfPrintParams), 0);
  for (const PrintValue& value : kPrintValues) {
    int32_t v = column == Plain     ? value.plain
                : column == Flagged ? value.flagged
                                    : value.handedOver;
    // Two-byte rows copy from this narrowed value, so that the copy is the whole number and does
    // not spill into the next field.
    int16_t word = static_cast<int16_t>(v);
    memcpy(&bytes[value.offset], value.size == 2 ? static_cast<const void*>(&word) : &v,
           value.size);
  }
  // Fills bytes 4 to 7, which relies on four-byte pointers: a wider one would overwrite the row at
  // offset 8.
  memcpy(&bytes[4], &range, sizeof range);
  memcpy(&bytes[68], &kHundredPercentBits, 4);
  return bytes;
}

std::vector<uint8_t> BytesOf(const PdfPrintParams& record) {
  const uint8_t* start = reinterpret_cast<const uint8_t*>(&record);
  return std::vector<uint8_t>(start, start + sizeof record);
}

class PrintRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    memset(&printParams_, 0xCC, sizeof printParams_);
    memset(&psParams_, 0xCC, sizeof psParams_);
  }
  PdfPageRange range_ = {2, 2, PdfAllPages};
  PdfPrintParams printParams_;
  PdfPsParams psParams_;
};

TEST_F(PrintRecords, PrintParamsWithoutFlag) {
  InitPrintParams(&printParams_, &range_, 1, 0);
  EXPECT_EQ(BytesOf(printParams_), ExpectedPrintParams(Plain, &range_));
}

TEST_F(PrintRecords, PrintParamsWithFlag) {
  InitPrintParams(&printParams_, &range_, 1, 1);
  EXPECT_EQ(BytesOf(printParams_), ExpectedPrintParams(Flagged, &range_));
}

TEST_F(PrintRecords, RangeCountIsTheArgument) {
  // The count is 3 although range_ is a single range, so InitPrintParams must not read beyond the
  // first.
  InitPrintParams(&printParams_, &range_, 3, 1);
  EXPECT_EQ(printParams_.rangeCount, 3);
  EXPECT_EQ(printParams_.ranges, &range_);
}

TEST_F(PrintRecords, PsParamsAsInitialised) {
  PdfDocument document = reinterpret_cast<PdfDocument>(0x1234);
  InitPsParams(&psParams_, &printParams_, document);
  PdfPsParams expected;
  // Fields not set below are thereby expected to be zero, and memcmp compares any padding as well.
  memset(&expected, 0, sizeof expected);
  expected.size = 120;
  expected.document = document;
  expected.printParams = &printParams_;
  expected.cancel = ZeroProc;
  expected.fontFilter = FontFilterProc;
  expected.fontStream = FontStreamProc;
  EXPECT_EQ(memcmp(&psParams_, &expected, sizeof expected), 0);
}

TEST_F(PrintRecords, HandedOverToThePrint) {
  PdfDocument document = reinterpret_cast<PdfDocument>(0x1234);
  PdfFontDownloadContext context = reinterpret_cast<PdfFontDownloadContext>(0x5678);
  HMMIO file = reinterpret_cast<HMMIO>(0x9ABC);
  InitPrintParams(&printParams_, &range_, 1, 1);
  InitPsParams(&psParams_, &printParams_, document);
  CompletePrintRecords(&printParams_, &psParams_, context, file);
  EXPECT_EQ(BytesOf(printParams_), ExpectedPrintParams(HandedOver, &range_));
  EXPECT_EQ(psParams_.fontContext, context);
  EXPECT_EQ(psParams_.clientFile, file);
  EXPECT_EQ(psParams_.write, WriteProc);
  // From here on the values come from InitPsParams and must have survived the completion.
  EXPECT_EQ(psParams_.size, 120);
  EXPECT_EQ(psParams_.document, document);
  EXPECT_EQ(psParams_.cancel, ZeroProc);
}

TEST(EpsProcs, ZeroProcNeverCancels) { EXPECT_EQ(ZeroProc(), 0); }

}  // namespace
