// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing tests' start: a page with a red square of 100 points, 100 points
// from its top-left corner, written into a folder of the test's own; the
// first page of a file opened and acquired with its default matrix; and
// both let go after the test.
#pragma once

#include <string>

#include "library_test.h"
#include "temp_folder.h"

class SquarePageTest : public LibraryTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens file and acquires its first page with its default matrix.
  void Acquire(const std::string& file);

  TempFolder folder_;
  std::string square_;
  Opened opened_;
  PdfPage page_ = nullptr;
  PdfFixedMatrix matrix_{};
};
