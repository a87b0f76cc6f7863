// SPDX-License-Identifier: GPL-2.0-or-later
// Drives the built pageplace library through the substitute host, on PDFs
// made for each test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "host/host.h"
#include "pdf_fixtures.h"
#include "pdf_maker.h"
#include "placedpdf/errors.h"
#include "placedpdf/testing.h"

// Runs argv[0] with the rest of argv as RunProgram does, and writes what it
// printed on its standard output into outputPath; returns its exit code.
int RunCapturing(const std::vector<std::string>& argv, const std::string& outputPath,
                 const ProgramOptions& options = {});

class Placement : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a PDF into the scratch folder and returns its path.
  std::string MakePdf(const std::string& name, const PdfOptions& options = {});
  // A copy of a PDF that opens only with userPassword.
  std::string Encrypt(const std::string& pdf, const std::string& userPassword);

  // Unloads and loads the filter again: its module state starts afresh.
  void ReloadFilter();
  // A new record for the file, its status 0.
  std::unique_ptr<FilterRecord> RecordFor(const std::string& path, uint32_t flags = 0);
  int Call(uint32_t command, FilterRecord* record);

  // The library's handle counts are back where they were before the test
  // and no exception frame is open.
  void ExpectNothingLeft() const;

  TempFolder scratch_;
  std::unique_ptr<Host> host_;
  FilterLibrary filter_;
  std::deque<std::string> pathTexts_;  // each record's path, for as long as the test runs

 private:
  PlacedTestCounts countsBefore_ = {};
};

bool SameCounts(const PlacedTestCounts& a, const PlacedTestCounts& b);
std::string CountsText(const PlacedTestCounts& counts);
