// SPDX-License-Identifier: GPL-2.0-or-later
// The base of the library's tests: the library started, every armed failure
// gone after each test, and no handle or frame left behind by it.
#pragma once

#include <gtest/gtest.h>
#include <setjmp.h>

#include "placedpdf/placedpdf.h"
#include "placedpdf/testing.h"

// Runs body inside an exception frame; answers 0, or the error raised into
// the frame. body keeps nothing with a destructor on its stack.
template <class Body>
int32_t InFrame(Body&& body) {
  jmp_buf env;
  gExceptionStackTop[0] = &env;
  gExceptionStackTop[1] = reinterpret_cast<void*>(&RestoreFrame);
  gExceptionStackTop += 2;
  if (setjmp(env) == 0) {
    body();
    gExceptionStackTop -= 2;
    return 0;
  }
  gExceptionStackTop -= 2;
  return gExceptionErrorCode;
}

class LibraryTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(AGMInit() & 0xFF, 1);
    ASSERT_EQ(PDFToolKitInit(), 0);
  }

  void TearDown() override {
    PlacedTestClearFailures();
    PlacedTestResetStartup();
    const PlacedTestCounts counts = PlacedTestGetCounts();
    EXPECT_EQ(counts.documents, 0);
    EXPECT_EQ(counts.pages, 0);
    EXPECT_EQ(counts.paths, 0);
    EXPECT_EQ(counts.ports, 0);
    EXPECT_EQ(counts.devices, 0);
    EXPECT_EQ(counts.downloadContexts, 0);
    EXPECT_EQ(counts.frameDepth, 0);
  }
};

// The document at file opened without authorisation callback, or the error.
struct Opened {
  PdfDocument document = nullptr;
  int32_t error = 0;
};
Opened OpenFile(const std::string& file, PdfAuthProc authorise = nullptr);
// Closes what OpenFile opened (a null document is ignored).
void CloseFile(Opened& opened);
