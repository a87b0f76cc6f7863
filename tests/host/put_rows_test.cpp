// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.h"

namespace {

// Drives the record's putRowsProc as a filter would and checks which calls the host accepts, what
// image results and which errors are recorded. A begin call passes the record itself as data and
// opens an image; the row calls after it fill that image by row number. The recorder inside the
// host gathers calls, errors and the image, and must first be told which record to expect. A
// malformed call returns 0 and adds one error, so the tests count errors beside results.
class PutRows : public ::testing::Test {
 protected:
  PutRows() : record(host.NewRecord()) {
    // At 8 bits one byte is one pixel, so the short rows below have a width equal to their byte
    // count. Tests that need another depth set it before Begin.
    record->rowBitsPerPixel = 8;
    host.Callbacks().Expect(record.get());
  }
  int Begin() { return Call(record.get(), 0, 0, 0, 0, 0); }
  // The order here differs from the callback's: zero comes last so that it can default, but is
  // passed third, between firstRow and rowCount. The const_cast lets tests hand over const rows to
  // a callback that takes a plain void pointer.
  int Call(const void* data, int32_t firstRow, int32_t rowCount, int32_t width, int32_t bytesPerRow,
           int32_t percent, uint32_t userData = kHostUserData, int32_t zero = 0) {
    return record->putRowsProc(const_cast<void*>(data), firstRow, zero, rowCount, width,
                               bytesPerRow, percent, userData);
  }
  const CallbackRecorder& callbacks() { return host.Callbacks(); }
  // Gives a copy, or an empty vector when the image has no row of that number, so a missing row
  // fails the comparison instead of dereferencing null.
  std::vector<uint8_t> RowOf(int32_t number) {
    const std::vector<uint8_t>* row = callbacks().Image().Row(number);
    return row ? *row : std::vector<uint8_t>{};
  }

  // Must stay above record: members are initialised in declaration order, and the constructor
  // calls host.NewRecord() to make the record.
  Host host;
  std::unique_ptr<FilterRecord> record;
};

TEST_F(PutRows, BeginCallMustCarryTheRecordItself) {
  // Equal contents at another address, which shows that the pointer is compared and not what it
  // points to.
  FilterRecord copy = *record;
  EXPECT_EQ(Call(&copy, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(callbacks().Errors().size(), 1u);
  EXPECT_EQ(callbacks().Errors()[0], "begin call: data is not the record");
  EXPECT_EQ(Begin(), 1);
  // Either first-row value of a begin call is accepted.
  EXPECT_EQ(Call(record.get(), 4, 0, 0, 0, 0), 1);
  EXPECT_EQ(callbacks().Errors().size(), 1u);
}

TEST_F(PutRows, BeginCallWithRowArgumentsOrAnotherUserDataIsRefused) {
  // Each call spoils one argument of a valid begin call: width, bytesPerRow, percent, userData and
  // the callback's third argument in turn.
  EXPECT_EQ(Call(record.get(), 0, 0, 5, 0, 0), 0);
  EXPECT_EQ(Call(record.get(), 0, 0, 0, 5, 0), 0);
  EXPECT_EQ(Call(record.get(), 0, 0, 0, 0, 50), 0);
  EXPECT_EQ(Call(record.get(), 0, 0, 0, 0, 0, kHostUserData + 1), 0);
  EXPECT_EQ(Call(record.get(), 0, 0, 0, 0, 0, kHostUserData, 1), 0);
  EXPECT_EQ(callbacks().Errors().size(), 5u);
}

TEST_F(PutRows, RowsBeforeTheBeginCallAreRefused) {
  uint8_t row[4] = {1, 2, 3, 4};
  // Well formed for four pixels of 8 bits, so the absent begin call is the only reason to refuse
  // it.
  EXPECT_EQ(Call(row, 0, 1, 4, 4, 0), 0);
  EXPECT_EQ(callbacks().Errors().at(0), "rows delivered before the begin call");
  EXPECT_TRUE(callbacks().Image().Empty());
}

TEST_F(PutRows, CallsOutsideACommandAreRefused) {
  host.Callbacks().Expect(nullptr);
  EXPECT_EQ(Begin(), 0);
  EXPECT_EQ(callbacks().Errors().at(0), "putRowsProc called outside a command");
}

TEST_F(PutRows, RowsArePlacedByNumberAndEveryCallIsLogged) {
  ASSERT_EQ(Begin(), 1);
  const uint8_t rows[3][2] = {{10, 11}, {20, 21}, {30, 31}};
  // Numbered backwards, as some files deliver them.
  EXPECT_EQ(Call(rows[0], 3, 1, 2, 2, 0), 1);
  EXPECT_EQ(Call(rows[1], 2, 1, 2, 2, 33), 1);
  EXPECT_EQ(Call(rows[2], 1, 1, 2, 2, 67), 1);
  EXPECT_TRUE(callbacks().Errors().empty());
  const RowImage& image = callbacks().Image();
  // The range follows the row numbers and not the order of arrival: 3, 2, 1 gives first 1, last 3
  // and height 3 - 1 + 1 = 3.
  EXPECT_EQ(image.FirstRow(), 1);
  EXPECT_EQ(image.LastRow(), 3);
  EXPECT_EQ(image.Height(), 3);
  EXPECT_EQ(image.Width(), 2);
  EXPECT_EQ(RowOf(1), (std::vector<uint8_t>{30, 31}));
  EXPECT_EQ(RowOf(3), (std::vector<uint8_t>{10, 11}));
  const auto& calls = callbacks().RowCalls();
  // The begin call is logged as entry 0, so row call i is found at i + 1.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_TRUE(calls[0].begin);
  const int32_t numbers[] = {3, 2, 1}, percents[] = {0, 33, 67};
  for (int i = 0; i < 3; ++i) {
    const RowCall& call = calls[i + 1];
    EXPECT_FALSE(call.begin);
    EXPECT_EQ(call.firstRow, numbers[i]);
    EXPECT_EQ(call.rowCount, 1);
    EXPECT_EQ(call.width, 2);
    EXPECT_EQ(call.bytesPerRow, 2);
    EXPECT_EQ(call.percent, percents[i]);
    EXPECT_EQ(call.userData, kHostUserData);
    EXPECT_EQ(call.result, 1);
  }
}

TEST_F(PutRows, ManyRowsInOneCallLoseTheirPadding) {
  record->rowBitsPerPixel = 24;
  ASSERT_EQ(Begin(), 1);
  // Two pixels of 24 bits padded to 8 bytes per row.
  std::vector<uint8_t> raster(3 * 8, 0xEE);
  for (int row = 0; row < 3; ++row) {
    // Writes six of every eight bytes. The other two keep 0xEE, so padding that leaked into a
    // stored row would show in the comparison.
    for (int j = 0; j < 6; ++j) raster[row * 8 + j] = (uint8_t)(row * 10 + j);
  }
  EXPECT_EQ(Call(raster.data(), 0, 3, 2, 8, 50), 1);
  for (int row = 0; row < 3; ++row) {
    std::vector<uint8_t> expected;
    for (int j = 0; j < 6; ++j) expected.push_back((uint8_t)(row * 10 + j));
    EXPECT_EQ(RowOf(row), expected) << row;
  }
}

TEST_F(PutRows, TheImageTakesItsDepthAndPaletteFromTheRecordAtTheBeginCall) {
  uint8_t palette[6] = {1, 2, 3, 4, 5, 6};
  record->rowBitsPerPixel = 1;
  record->paletteSize = 2;
  record->palette = palette;
  ASSERT_EQ(Begin(), 1);
  // Neither change may reach the image: its depth was taken at the begin call, and its palette is
  // a copy that no longer depends on the caller's array.
  record->rowBitsPerPixel = 24;
  palette[0] = 99;
  uint8_t row[2] = {0xA5, 0xC0};
  // Ten pixels of 1 bit round up to 2 bytes. At the changed depth of 24 they would need 30, and
  // the call would be refused.
  EXPECT_EQ(Call(row, 0, 1, 10, 2, 0), 1);
  EXPECT_EQ(callbacks().Image().BitsPerPixel(), 1);
  EXPECT_EQ(callbacks().Image().Palette(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(RowOf(0), (std::vector<uint8_t>{0xA5, 0xC0}));
}

TEST_F(PutRows, ABeginCallStartsANewImage) {
  ASSERT_EQ(Begin(), 1);
  uint8_t row[1] = {7};
  Call(row, 5, 1, 1, 1, 0);
  ASSERT_EQ(Begin(), 1);
  EXPECT_TRUE(callbacks().Image().Empty());
}

TEST_F(PutRows, APaletteThatCannotBeReadIsRefused) {
  record->paletteSize = 2;
  EXPECT_EQ(Begin(), 0);
  uint8_t palette[3 * 300] = {};
  record->palette = palette;
  // The buffer does hold 300 entries, so it is the count that is refused; an 8-bit index reaches
  // no more than 256.
  record->paletteSize = 300;
  EXPECT_EQ(Begin(), 0);
  record->paletteSize = -1;
  EXPECT_EQ(Begin(), 0);
  // Takes the bad count out of play, so that the depth of 0 is what the last call is refused for.
  record->paletteSize = 0;
  record->rowBitsPerPixel = 0;
  EXPECT_EQ(Begin(), 0);
  EXPECT_EQ(callbacks().Errors().size(), 4u);
}

struct BadRow {
  const char* what;
  int32_t firstRow, rowCount, width, bytesPerRow, percent;
  uint32_t userData;
  int32_t zero;
  bool nullData;
};

// Each case departs from a good call for one 4-byte row in the way its name says. Two cases probe
// overflow: a second row after INT32_MAX has no valid number, and two rows of INT32_MAX / 2 + 1 =
// 1073741824 bytes make 2147483648, one more than INT32_MAX.
const BadRow kBadRows[] = {
    {"bytesPerRow below the row", 0, 1, 4, 3, 0, kHostUserData, 0, false},
    {"width zero", 0, 1, 0, 4, 0, kHostUserData, 0, false},
    {"width of another row", 0, 1, 3, 4, 0, kHostUserData, 0, false},
    {"negative row number", -1, 1, 4, 4, 0, kHostUserData, 0, false},
    {"negative row count", 0, -2, 4, 4, 0, kHostUserData, 0, false},
    {"rows past the largest number", INT32_MAX, 2, 4, 4, 0, kHostUserData, 0, false},
    {"percent above 100", 0, 1, 4, 4, 101, kHostUserData, 0, false},
    {"percent below 0", 0, 1, 4, 4, -1, kHostUserData, 0, false},
    {"another userData", 0, 1, 4, 4, 0, 0, 0, false},
    {"third argument not 0", 0, 1, 4, 4, 0, kHostUserData, 1, false},
    {"no data", 0, 1, 4, 4, 0, kHostUserData, 0, true},
    {"rows too large", 0, 2, 4, INT32_MAX / 2 + 1, 0, kHostUserData, 0, false},
};

// Adds WithParamInterface rather than TestWithParam, which would bring in ::testing::Test a second
// time beside the one from PutRows.
class PutRowsRefuses : public PutRows, public ::testing::WithParamInterface<BadRow> {};

TEST_P(PutRowsRefuses, ARowCallOutsideTheProtocol) {
  const BadRow& bad = GetParam();
  ASSERT_EQ(Begin(), 1);
  uint8_t first[4] = {1, 2, 3, 4};
  // This row fixes the image's width at 4, which is what makes the case of width 3 wrong. Its
  // number 9 is used by no case, so a refused call that still stored something would change the
  // row count.
  ASSERT_EQ(Call(first, 9, 1, 4, 4, 0), 1);
  uint8_t rows[8] = {};
  EXPECT_EQ(Call(bad.nullData ? nullptr : rows, bad.firstRow, bad.rowCount, bad.width,
                 bad.bytesPerRow, bad.percent, bad.userData, bad.zero),
            0);
  EXPECT_EQ(callbacks().Errors().size(), 1u);
  EXPECT_EQ(callbacks().Image().DeliveredRows(), 1u);
  EXPECT_EQ(RowOf(9), (std::vector<uint8_t>{1, 2, 3, 4}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PutRowsRefuses, ::testing::ValuesIn(kBadRows),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& c : name) {
                             // gtest accepts only letters, digits and underscores here, so "width
                             // zero" becomes width_zero. The cast matters because isalnum is
                             // undefined for negative char values.
                             if (!isalnum((unsigned char)c)) c = '_';
                           }
                           return name;
                         });

TEST_F(PutRows, ARowDeliveredTwiceIsReportedAndTheLaterKept) {
  ASSERT_EQ(Begin(), 1);
  uint8_t a[1] = {1}, b[1] = {2};
  Call(a, 0, 1, 1, 1, 0);
  // Unlike a malformed call, a repeated row returns 1 and replaces the earlier bytes, although an
  // error is recorded.
  EXPECT_EQ(Call(b, 0, 1, 1, 1, 0), 1);
  EXPECT_EQ(callbacks().Errors().at(0), "row 0 delivered twice");
  EXPECT_EQ(RowOf(0), (std::vector<uint8_t>{2}));
}

TEST_F(PutRows, ProgressIsRecordedAndChecked) {
  record->progressProc(100, kHostProgressData);
  // A foreign progressData here and a percent above 100 next are both logged like the good call,
  // but each adds an error.
  record->progressProc(50, kHostProgressData + 1);
  record->progressProc(101, kHostProgressData);
  ASSERT_EQ(callbacks().ProgressCalls().size(), 3u);
  EXPECT_EQ(callbacks().ProgressCalls()[0].percent, 100);
  EXPECT_EQ(callbacks().ProgressCalls()[1].progressData, kHostProgressData + 1);
  EXPECT_EQ(callbacks().Errors().size(), 2u);
}

}  // namespace
