// SPDX-License-Identifier: GPL-2.0-or-later
// Pages the PDF library opens for the filter's own code, with the library
// started once for the suite.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "library_frame.h"
#include "library_startup.h"
#include "pdf_maker.h"
#include "placement_fixture.h"
#include "preview.h"

class LibraryPage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(StartLibrary()); }
  static void TearDownTestSuite() { StopLibrary(); }

  std::string MakePdf(const std::string& name, const PdfOptions& options) {
    std::string path = scratch_.Path(name);
    std::string error;
    EXPECT_TRUE(WriteTestPdf(path, options, &error)) << error;
    return path;
  }

  // A one-page PDF that opens with the user password "secret", made when
  // the test was built.
  std::string LockedPdf() const { return USER_PASSWORD_PDF_PATH; }

  // Opens page pageIndex of path inside a frame; false with the error code.
  bool Open(const std::string& path, int32_t pageIndex, OpenedPage* opened) {
    int32_t error = 0;
    return RunInFrame([&] { OpenPage(path.c_str(), nullptr, pageIndex, opened); }, &error);
  }

  TempFolder scratch_;
};
