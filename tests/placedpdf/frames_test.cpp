// SPDX-License-Identifier: GPL-2.0-or-later
// Exception frames as a client opens them, and failures armed by tests.
#include <gtest/gtest.h>

#include "library_test.h"
#include "raster.h"

namespace {

using FrameTest = LibraryTest;

// The inner InFrame pops its own entry before it returns, so the second ASRaise, made from the
// outer body, lands in the outer frame. The first code comes back in inner, the second in outer.
TEST_F(FrameTest, RaiseReachesInnermostFrameAndHandlerPassesItOutward) {
  int32_t inner = -1;
  int innerHandled = 0;
  const int32_t outer = InFrame([&] {
    inner = InFrame([&] { ASRaise(PdfErrorCode(3, 39)); });
    ++innerHandled;
    EXPECT_EQ(PlacedTestGetCounts().frameDepth, 1);
    ASRaise(1);
  });
  EXPECT_EQ(inner, PdfErrorCode(3, 39));
  EXPECT_EQ(PdfErrorSystem(inner), 3);
  EXPECT_EQ(PdfErrorNumber(inner), 39);
  EXPECT_EQ(innerHandled, 1);
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(gExceptionErrorCode, 1);
}

TEST_F(FrameTest, LibraryFailureLandsInTheFrameOfTheCall) {
  int depthInside = 0;
  const int32_t error = InFrame([&] {
    depthInside = PlacedTestGetCounts().frameDepth;
    // A null document raises and does not return into the body, so depthInside has to be read
    // before this call.
    PDDocGetNumPages(nullptr);
  });
  EXPECT_EQ(depthInside, 1);
  EXPECT_EQ(error, PdfErrBadParameter);
}

TEST_F(FrameTest, ErrorCodeKeepsSystemAndCode) {
  // In the last row, 0x12030025, the code is 0x25 = 37 and the system is 0x03. The top byte 0x12
  // shows up in neither number, yet the frame must hand back the whole value unchanged.
  struct Row {
    int32_t error;
    int32_t system, code;
  } rows[] = {{PdfErrNoMemory, 0, 2},    {PdfErrFileNotFound, 1, 8}, {PdfErrPassword, 3, 39},
              {PdfErrPermission, 3, 40}, {PdfErrGeometry, 10, 1},    {0x12030025, 3, 37}};
  for (const Row& row : rows) {
    const int32_t error = InFrame([&] { ASRaise(row.error); });
    EXPECT_EQ(error, row.error);
    EXPECT_EQ(PdfErrorSystem(error), row.system) << std::hex << row.error;
    EXPECT_EQ(PdfErrorNumber(error), row.code) << std::hex << row.error;
  }
}

// Each call has its own frame, so the raise on the third call does not end the loop. The fourth
// call shows that the failure is spent and that FixedMul works again: 2.0 times 1.0 gives 2.0.
TEST_F(FrameTest, ArmedFailureFiresOnTheKthCallOnly) {
  PlacedTestFailCall("FixedMul", 3, PdfErrNoMemory);
  PdfFixed results[4] = {};
  int32_t errors[4] = {};
  for (int i = 0; i < 4; ++i) {
    errors[i] = InFrame([&] { results[i] = FixedMul(2 * PdfFixedOne, PdfFixedOne); });
  }
  EXPECT_EQ(errors[0], 0);
  EXPECT_EQ(errors[1], 0);
  EXPECT_EQ(errors[2], PdfErrNoMemory);
  EXPECT_EQ(errors[3], 0);
  EXPECT_EQ(results[3], 2 * PdfFixedOne);
}

// A null answer is not a raise: both calls run in one body and the frame answers 0. The path count
// of 1 shows that the first call made nothing to release.
TEST_F(FrameTest, ArmedNullAnswerSkipsTheWork) {
  PlacedTestFailCallNull("ASPathFromPlatformPath", 1);
  PdfPath first = nullptr;
  PdfPath second = nullptr;
  EXPECT_EQ(InFrame([&] {
              first = ASPathFromPlatformPath("/tmp/a.pdf");
              second = ASPathFromPlatformPath("/tmp/a.pdf");
            }),
            0);
  EXPECT_EQ(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(PlacedTestGetCounts().paths, 1);
  EXPECT_EQ(InFrame([&] { ASFileSysReleasePathName(nullptr, second); }), 0);
}

// Both failures count calls from the moment of arming, and a call that raised counts too. The
// second call therefore meets the failure armed for 2, and the third allocates.
TEST_F(FrameTest, FailuresArmedForOneCallCountSeparately) {
  PlacedTestFailCall("ASmalloc", 1, PdfErrorCode(0, 9));
  PlacedTestFailCall("ASmalloc", 2, PdfErrorCode(0, 10));
  const int32_t first = InFrame([] { ASmalloc(4); });
  const int32_t second = InFrame([] { ASmalloc(4); });
  void* third = nullptr;
  EXPECT_EQ(InFrame([&] { third = ASmalloc(4); }), 0);
  EXPECT_EQ(first, PdfErrorCode(0, 9));
  EXPECT_EQ(second, PdfErrorCode(0, 10));
  EXPECT_NE(third, nullptr);
  ASfree(third);
}

TEST_F(FrameTest, StartupAnswersFollowTheTestSettings) {
  // 0x100 has a low byte of 0, while LibraryTest::SetUp takes a low byte of 1 as started.
  PlacedTestSetStartup(0x100, 5, 0x20000);
  EXPECT_EQ(AGMInit(), 0x100);
  EXPECT_EQ(PDFToolKitInit(), 5);
  EXPECT_EQ(ADKGetVersion(), 0x20000u);
  // Neither half counts as started now.
  Opened opened = OpenFile("/nonexistent.pdf");
  EXPECT_EQ(opened.error, PdfErrNotStarted);
  Raster raster(1, 1, {0, 0, 0});
  const PdfRasterDeviceRecord record = RecordFor(&raster);
  // Called outside any frame: the refusal has to be a null answer, as a raise here would end the
  // process.
  EXPECT_EQ(AGMNewRasterDev(nullptr, &record, nullptr), nullptr);
  PlacedTestResetStartup();
  EXPECT_EQ(AGMInit(), 1);
  EXPECT_EQ(PDFToolKitInit(), 0);
  EXPECT_EQ(ADKGetVersion(), 0x10000u);
}

TEST_F(FrameTest, ShutDownStopsDocumentsUntilStartedAgain) {
  CCSetSystemCalibration();
  AGMCleanup();
  PDFToolKitTerm();
  // The same absent file gives two different errors around PDFToolKitInit, which shows that the
  // started state is checked before the file is looked for.
  EXPECT_EQ(OpenFile("/nonexistent.pdf").error, PdfErrNotStarted);
  EXPECT_EQ(PDFToolKitInit(), 0);
  EXPECT_EQ(OpenFile("/nonexistent.pdf").error, PdfErrFileNotFound);
}

TEST(FrameDeathTest, RaiseOutsideAnyFrameEndsTheProcess) {
  EXPECT_DEATH(ASRaise(PdfErrPassword), "outside any frame \\(system 3, code 39\\)");
}

TEST(FrameDeathTest, DamagedFrameStackEndsTheProcess) {
  EXPECT_DEATH(
      {
        gExceptionStackTop -= 2;
        FixedMul(1, 1);
      },
      "frame stack is damaged");
}

}  // namespace
