// SPDX-License-Identifier: GPL-2.0-or-later
#include "placement_fixture.h"

#include <vector>

#include "file_text.h"

// Surrounds each test with a freshly loaded filter and a new host, and holds the library to
// leaving no handles behind. SetUp notes the handle counts and then loads the filter; a test
// builds records with RecordFor and sends them through Call; TearDown unloads the filter and
// compares the counts again. RunCapturing stands apart from the fixture and needs an argv with at
// least the program's name in it.
int RunCapturing(const std::vector<std::string>& argv, const std::string& outputPath,
                 const ProgramOptions& options) {
  const std::vector<std::string> args(argv.begin() + 1, argv.end());
  const ProgramRun run = RunProgram(argv.front(), args, options);
  EXPECT_TRUE(WriteFileText(outputPath, run.out)) << outputPath;
  return run.exitCode;
}

void Placement::SetUp() {
  PlacedTestClearFailures();
  PlacedTestResetStartup();
  // Taken before the filter is loaded, so whatever loading adds to the counts has to be gone again
  // once TearDown has unloaded it.
  countsBefore_ = PlacedTestGetCounts();
  host_ = std::make_unique<Host>();
  ASSERT_TRUE(filter_.Open(PAGEPLACE_LIBRARY)) << filter_.Error();
}

void Placement::TearDown() {
  filter_.Close();
  PlacedTestClearFailures();
  PlacedTestResetStartup();
  ExpectNothingLeft();
}

std::string Placement::MakePdf(const std::string& name, const PdfOptions& options) {
  std::string path = scratch_.Path(name);
  std::string error;
  EXPECT_TRUE(WriteTestPdf(path, options, &error)) << error;
  return path;
}

std::string Placement::Encrypt(const std::string& pdf, const std::string& userPassword) {
  // The ending is added to the whole name: "a.pdf" becomes "a.pdf.locked.pdf", in the same folder.
  std::string out = pdf + ".locked.pdf";
  QpdfEncrypt(pdf, out, userPassword, "owner", true);
  return out;
}

void Placement::ReloadFilter() {
  filter_.Close();
  ASSERT_TRUE(filter_.Open(PAGEPLACE_LIBRARY)) << filter_.Error();
}

std::unique_ptr<FilterRecord> Placement::RecordFor(const std::string& path, uint32_t flags) {
  std::unique_ptr<FilterRecord> record = host_->NewRecord();
  // Growing a deque at its end leaves the earlier strings in place, so the pointers that data()
  // gave to earlier records stay good; a vector could move them.
  record->filePath = pathTexts_.emplace_back(path).data();
  record->flags = flags;
  return record;
}

int Placement::Call(uint32_t command, FilterRecord* record) {
  return host_->Call(filter_, command, record);
}

bool SameCounts(const PlacedTestCounts& a, const PlacedTestCounts& b) {
  // A field added to PlacedTestCounts must be added here and in CountsText, or a leak of it goes
  // unnoticed.
  return a.documents == b.documents && a.pages == b.pages && a.paths == b.paths &&
         a.ports == b.ports && a.devices == b.devices && a.downloadContexts == b.downloadContexts &&
         a.frameDepth == b.frameDepth;
}

std::string CountsText(const PlacedTestCounts& c) {
  return "documents " + std::to_string(c.documents) + ", pages " + std::to_string(c.pages) +
         ", paths " + std::to_string(c.paths) + ", ports " + std::to_string(c.ports) +
         ", devices " + std::to_string(c.devices) + ", download contexts " +
         std::to_string(c.downloadContexts) + ", frames " + std::to_string(c.frameDepth);
}

void Placement::ExpectNothingLeft() const {
  PlacedTestCounts now = PlacedTestGetCounts();
  EXPECT_TRUE(SameCounts(now, countsBefore_))
      << "now " << CountsText(now) << "; before " << CountsText(countsBefore_);
}
