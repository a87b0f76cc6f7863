// SPDX-License-Identifier: GPL-2.0-or-later
// filterhost on Linux, under what the system may do to a running program:
// its input cut short by another process, a limit on the size of the files
// it writes (ulimit -f). Either way the command fails with exit code 1 and a
// message instead of dying of a signal, and leaves neither a staged output
// nor its temporary folder behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "byte_paths.h"
#include "eps_writer.h"
#include "file_text.h"
#include "image_pattern.h"
#include "program_run.h"
#include "sanitized_build.h"
#include "temp_folder.h"

namespace {

std::string PatternEps(int32_t width, int32_t height) {
  std::vector<uint8_t> eps = WriteEps(PatternImage(width, height, 8, 3), EpsOptions{});
  return std::string(eps.begin(), eps.end());
}

TEST(FilterhostSignals, AnInputCutShortOrAFileSizeLimitFailsTheCommandCleanly) {
  const struct {
    const char* name;
    std::string input;
    std::vector<std::string> filter;
    const char* fileSizeLimit;  // in blocks of 512 bytes
    const char* message;
  } cases[] = {
      {"input cut short while it is read",
       std::string(5 * 4096, '%'),
       {"--filter", TRUNCATING_FILTER_PATH},
       "unlimited",
       "input.eps: the input file changed while it was read"},
      {"an image larger than the limit", PatternEps(600, 400), {}, "16", "File too large"},
  };
  for (const auto& c : cases) {
    TempFolder work;
    const std::string input = work.Path("input.eps"), out = work.Path("out"),
                      temp = work.Path("temp");
    ASSERT_TRUE(WriteFileText(input, c.input));
    ASSERT_TRUE(MakeFolder(out) && MakeFolder(temp));
    std::vector<std::string> args = {"-c",
                                     "ulimit -f \"$1\" && shift && exec \"$@\"",
                                     "sh",
                                     c.fileSizeLimit,
                                     FILTERHOST_PATH,
                                     "import",
                                     input,
                                     "-o",
                                     out + "/image.png"};
    args.insert(args.end(), c.filter.begin(), c.filter.end());
    ProgramOptions options;
    options.errorIntoOutput = true;
    options.environment = {"TMPDIR=" + temp};
    options.timeLimitSeconds = 20;
    ProgramRun run = RunProgram("/bin/sh", args, options);
    EXPECT_EQ(run.exitCode, 1) << c.name << ", -1 for a signal:\n" << run.out;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << c.name << ":\n" << run.out;
    EXPECT_EQ(FolderNames(out), std::vector<std::string>{}) << c.name;
    EXPECT_EQ(FolderNames(temp), std::vector<std::string>{}) << c.name;
  }
}

// The host takes a SIGBUS for its input's only when it comes of reading the
// input: any other goes on to the handler there before, or ends the program.
TEST(FilterhostSignals, AnyOtherBusErrorStillEndsTheProgram) {
  TempFolder work;
  const std::string input = work.Path("input.eps");
  ASSERT_TRUE(WriteFileText(input, "raise " + std::string(4096, '%')));
  ProgramOptions options;
  options.errorIntoOutput = true;
  options.environment = {"TMPDIR=" + work.Folder()};
  ProgramRun run = RunProgram(
      FILTERHOST_PATH,
      {"import", input, "-o", work.Path("image.png"), "--filter", TRUNCATING_FILTER_PATH}, options);
  if (kSanitizedBuild)
    EXPECT_NE(run.out.find("AddressSanitizer: BUS"), std::string::npos)
        << "the sanitizer's handler, there before the host's, reports it:\n"
        << run.out;
  else
    EXPECT_EQ(run.exitCode, -1) << "a signal ends it:\n" << run.out;
  EXPECT_EQ(run.out.find("changed while it was read"), std::string::npos) << run.out;
}

}  // namespace
