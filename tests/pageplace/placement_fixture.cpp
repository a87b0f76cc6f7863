/*
 * Base for tests that load the filter library and send it commands through a Host object. SetUp
 * clears armed failures and start-up state, takes the resource counts and opens the filter;
 * TearDown closes it and expects the same counts again, so whatever a test leaves open makes that
 * test fail. In between, RecordFor builds the record for a document and Call sends it with a
 * command. RunCapturing runs an external program with its standard output going to a file.
 */
#include "placement_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

int RunCapturing(const std::vector<std::string>& argv, const std::string& outputPath,
                 const std::string& inputPath) {
  std::vector<char*> args;
  // The pointers borrow the strings of argv, which must stay unchanged until the spawn returns.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  if (!inputPath.empty())
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
  pid_t pid;
  int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  // -1 stands for a program that did not start or was ended by a signal; a normal exit gives 0 to
  // 255.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void Placement::SetUp() {
  PlacedTestClearFailures();
  PlacedTestResetStartup();
  // Taken before the filter opens, so what loading it acquires must be gone after Close as well.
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
  std::string out = pdf + ".locked.pdf";
  QpdfEncrypt(pdf, out, userPassword, "owner", true);
  return out;
}

void Placement::ReloadFilter() {
  filter_.Close();
  ASSERT_TRUE(filter_.Open(PAGEPLACE_LIBRARY)) << filter_.Error();
}

std::unique_ptr<FilterRecord> Placement::RecordFor(const std::string& path, uint32_t flags) {
  // The record points into pathText_, so a later RecordFor changes the path seen by earlier
  // records.
  pathText_ = path;
  std::unique_ptr<FilterRecord> record = host_->NewRecord();
  record->filePath = pathText_.data();
  record->flags = flags;
  return record;
}

int Placement::Call(uint32_t command, FilterRecord* record) {
  return host_->Call(filter_, command, record);
}

bool SameCounts(const PlacedTestCounts& a, const PlacedTestCounts& b) {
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
