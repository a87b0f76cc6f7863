// SPDX-License-Identifier: GPL-2.0-or-later
// The host driving a real filter library: the test filter built beside the
// tests, loaded with dlopen as any filter is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "host/input_file.h"
#include "test_files.h"
#include "test_image.h"

namespace {

// Drives one filter through one record: Load opens the library and sets the record from an image
// held in memory, Run sends it a command, and Row reads back what the host's callbacks received.
// Members are destroyed in reverse order, so the record goes first, then the file and the filter,
// and the host last.
class FilterRun : public ::testing::Test {
 protected:
  // Returns void because ASSERT_TRUE leaves the function by a plain return.
  void Load(const TestImage& image) {
    ASSERT_TRUE(filter.Open(TEST_FILTER_PATH)) << filter.Error();
    // Nothing is written at this path; the content goes straight into bytes.
    file.path = "/pictures/test.img";
    std::string text = TestImageText(image);
    file.bytes.assign(text.begin(), text.end());
    record = host.NewRecord();
    SetRecordFile(*record, file);
  }
  int Run(uint32_t command) { return host.Call(filter, command, record.get()); }
  // A row that was not delivered comes back empty, so a comparison fails with both values shown
  // instead of reading through a null pointer.
  std::vector<uint8_t> Row(int32_t number) {
    const std::vector<uint8_t>* row = host.Callbacks().Image().Row(number);
    return row ? *row : std::vector<uint8_t>{};
  }
  // Here n counts rows in the order the filter produces them, not from the top of the picture.
  static std::vector<uint8_t> Expected(const TestImage& image, int n) {
    std::vector<uint8_t> bytes;
    for (int j = 0; j < TestRowBytes(image); ++j) bytes.push_back(TestPixelByte(n, j));
    return bytes;
  }

  Host host;
  FilterLibrary filter;
  InputFile file;
  std::unique_ptr<FilterRecord> record;
};

TEST_F(FilterRun, InfoAnswerComesBackInTheRecord) {
  TestImage image;
  image.depth = 8;
  image.width = 5;
  image.height = 4;
  image.palette = 1;
  Load(image);
  ASSERT_EQ(Run(CmdGetInfo), 1);
  EXPECT_EQ(record->width, 5);
  EXPECT_EQ(record->height, 4);
  EXPECT_EQ(record->bitsPerPixel, 8);
  EXPECT_EQ(record->xResolution, kTestResolution);
  EXPECT_EQ(record->paletteSize, 256);
  ASSERT_NE(record->palette, nullptr);
  // Three bytes to an entry: index 29 is the last component of entry 9.
  EXPECT_EQ(record->palette[3 * 9 + 2], TestPaletteByte(9, 2));
  EXPECT_EQ(Run(CmdRelease), 1);
  // Release has to clear the pointer in the record too, so that nobody reads the palette
  // afterwards.
  EXPECT_EQ(record->palette, nullptr);
}

TEST_F(FilterRun, UnknownInputFailsWithTheFiltersStatus) {
  Load(TestImage{});
  file.bytes.assign({'n', 'o', 'p', 'e'});
  // The record was set from the earlier text, so it must be set again once the bytes are replaced.
  SetRecordFile(*record, file);
  EXPECT_EQ(Run(CmdGetInfo), 0);
  EXPECT_EQ(record->status, StatusNotRecognized);
}

struct OrderCase {
  const char* name;
  int order;
  std::vector<int32_t> numbers;  // row number of each row call
  // Runs beside numbers, one value per row call. With three rows, 0/3, 1/3 and 2/3 give 0, 33 and
  // 67: rounded, as cutting off would give 66.
  std::vector<int32_t> percents;
};

class FilterRunOrder : public FilterRun, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(FilterRunOrder, RowsLandByTheirNumbers) {
  const OrderCase& c = GetParam();
  TestImage image;
  image.width = 5;
  image.height = 3;
  image.order = c.order;
  Load(image);
  ASSERT_EQ(Run(CmdGetInfo), 1);
  ASSERT_EQ(Run(CmdImport), 1);
  // The message is evaluated only when the check fails, when there is a first error to index.
  EXPECT_TRUE(host.Callbacks().Errors().empty()) << host.Callbacks().Errors()[0];
  const auto& calls = host.Callbacks().RowCalls();
  // One more than the row calls, for the begin call that comes first.
  ASSERT_EQ(calls.size(), c.numbers.size() + 1);
  EXPECT_TRUE(calls[0].begin);
  for (size_t i = 0; i < c.numbers.size(); ++i) {
    EXPECT_EQ(calls[i + 1].firstRow, c.numbers[i]);
    EXPECT_EQ(calls[i + 1].percent, c.percents[i]);
    EXPECT_EQ(calls[i + 1].width, 5);
  }
  for (int n = 0; n < 3; ++n) {
    // Backward, rows produced as 0, 1, 2 land at 2, 1, 0. The loop runs over rows, not calls,
    // since one call may bring all three.
    int32_t number = c.order == kRowsBackward ? 2 - n : n;
    EXPECT_EQ(Row(number), Expected(image, n)) << "row " << number;
  }
  ASSERT_EQ(host.Callbacks().ProgressCalls().size(), 1u);
  EXPECT_EQ(host.Callbacks().ProgressCalls()[0].percent, 100);
  EXPECT_EQ(Run(CmdRelease), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, FilterRunOrder,
    ::testing::Values(OrderCase{"Forward", kRowsForward, {0, 1, 2}, {0, 33, 67}},
                      OrderCase{"Backward", kRowsBackward, {2, 1, 0}, {0, 33, 67}},
                      OrderCase{"InOneCall", kRowsInOneCall, {0}, {50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilterRun, OutputFileIsHandedOverAndReleasedWithTheRecord) {
  TestImage image;
  image.tempFile = 1;
  Load(image);
  ASSERT_EQ(Run(CmdImport), 1);
  EXPECT_EQ(host.Log().Names(),
            (std::vector<std::string>{"CreateTempFile", "WriteTempFile", "GetTempFilePath",
                                      "AttachOutputFile", "CloseTempFile"}));
  ASSERT_EQ(host.TempFiles().Outputs().size(), 1u);
  // The entry is used again after the release, so the host must keep it when the file goes.
  const OutputFile& output = host.TempFiles().Outputs()[0];
  EXPECT_TRUE(FileExists(output.path));
  // Call 3, counted from 0, is AttachOutputFile; its argument 3 is the length of the path.
  EXPECT_EQ(host.Log().Calls()[3].args[3], std::to_string(output.path.size()));
  ASSERT_EQ(Run(CmdRelease), 1);
  EXPECT_EQ(host.Log().Names().back(), "ReleaseTempFile");
  EXPECT_FALSE(FileExists(output.path));
  // The content can still be had from the host although the file is gone.
  std::vector<uint8_t> bytes = host.TempFiles().OutputBytes(output);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kTestOutputText);
}

TEST_F(FilterRun, AFailingServiceFailsTheImport) {
  TestImage image;
  image.tempFile = 1;
  Load(image);
  host.Failures().Fail("CreateTempFile");
  EXPECT_EQ(Run(CmdImport), 0);
  EXPECT_EQ(record->status, StatusCreateFile);
  EXPECT_EQ(CountFiles(host.TempFiles().Folder()), 0);
  // Release works after a failed import as well, and still reaches ReleaseTempFile.
  EXPECT_EQ(Run(CmdRelease), 1);
  EXPECT_EQ(host.Log().Names().back(), "ReleaseTempFile");
}

TEST_F(FilterRun, ARefusedBeginCallStopsTheImport) {
  Load(TestImage{});
  host.Failures().Fail("putRowsProc", 1);
  EXPECT_EQ(Run(CmdImport), 0);
  // The refused begin call is itself recorded; a second entry would mean that the filter went on
  // to send rows.
  EXPECT_EQ(host.Callbacks().RowCalls().size(), 1u);
  EXPECT_TRUE(host.Callbacks().Image().Empty());
}

TEST(FilterLibrary, ReportsLibrariesItCannotUse) {
  FilterLibrary filter;
  EXPECT_FALSE(filter.Open("/nonexistent/filter.so"));
  EXPECT_FALSE(filter.Error().empty());
  EXPECT_FALSE(filter.IsOpen());
  // With no library open, a call answers 0 without needing a record.
  EXPECT_EQ(filter.Call(CmdGetInfo, nullptr), 0);
  EXPECT_FALSE(filter.Open(NOT_A_FILTER_PATH));
  EXPECT_NE(filter.Error().find("no FilterEntry"), std::string::npos) << filter.Error();
  // The same object opens a good filter after two failures, so a failed Open must leave nothing
  // behind that blocks the next.
  EXPECT_TRUE(filter.Open(TEST_FILTER_PATH)) << filter.Error();
  EXPECT_TRUE(filter.IsOpen());
}

// As LoadLibraryA fails for a DLL whose DllMain refuses, the host does not
// use such a filter, and it is unloaded; the next load works as before.
TEST(FilterLibrary, AFilterThatRefusesItsAttachIsAFailedLoad) {
  FilterLibrary filter;
  EXPECT_FALSE(filter.Open(REFUSING_FILTER_PATH));
  EXPECT_FALSE(filter.IsOpen());
  EXPECT_NE(filter.Error().find(": cannot load (error 1114)"), std::string::npos) << filter.Error();
  EXPECT_FALSE(LibraryIsLoaded(REFUSING_FILTER_PATH));
  EXPECT_TRUE(filter.Open(TEST_FILTER_PATH)) << filter.Error();
}

TEST(FilterLibrary, ABareNameIsNotSearchedForOnTheSystem) {
  // dlopen searches the system's library folders for a name without a slash, so a bare name must
  // not reach it unchanged.
  FilterLibrary filter;
  // libc is on every library path; a filter is only taken from the folder named.
  EXPECT_FALSE(filter.Open("libc.so.6"));
  // A name too long for a full path is refused, not handed on as it is.
  std::string tooLong(300, 'f');
  EXPECT_FALSE(filter.Open(tooLong + ".dll"));
  // The message must hold all 300 letters of the name, not a shortened copy.
  EXPECT_NE(filter.Error().find(tooLong), std::string::npos) << filter.Error();
  EXPECT_FALSE(filter.IsOpen());
}

}  // namespace
