// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>

#include "program_run.h"

namespace {

// Checks RunProgram against an echo program in the test program's own folder. The expectations
// rest on what that program does: it prints each argument in brackets on a line, copies its input
// to standard error, prints "end" with the value of ECHO_PROGRAM_VALUE if set, and exits with the
// number of arguments.
std::string EchoProgram() { return BesideThisProgram(ECHO_PROGRAM_NAME); }

struct ArgsCase {
  const char* name;
  std::vector<std::string> args;
};

TEST(ProgramRun, ArgumentsArriveAsGiven) {
  const ArgsCase cases[] = {
      {"none", {}},
      {"plain", {"one", "two"}},
      {"blanks", {"a b", " lead", "trail ", "tab\there"}},
      {"empty", {"", "x", ""}},
      {"quotes", {"\"", "say \"hi\"", "'single'"}},
      {"backslashes", {"a\\b", "end\\", "end\\\\", "\\\"", "a b\\", "C:\\Program Files\\"}},
      {"shell characters", {"$HOME", "a;b", "|", "*", "`x`", "&&"}},
  };
  for (const ArgsCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string expected;
    // The brackets make blanks and empty arguments visible: {"", "x", ""} must give [], [x] and []
    // on three lines, and exit code 3.
    for (const std::string& arg : c.args) expected += "[" + arg + "]\n";
    ProgramRun run = RunProgram(EchoProgram(), c.args);
    EXPECT_EQ(run.exitCode, int(c.args.size()));
    EXPECT_EQ(run.out, expected + "end\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST(ProgramRun, InputIsReadAndErrorKeptApart) {
  ProgramRun run = RunProgram(EchoProgram(), {"x"}, {.input = "secret\nline two\n"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "[x]\nend\n");
  EXPECT_EQ(run.err, "secret\nline two\n");
}

TEST(ProgramRun, ErrorIntoOutputKeepsTheOrderWritten) {
  // The input comes back on standard error between two writes to standard output, so a wrong order
  // or an overwritten part would show.
  ProgramRun run = RunProgram(EchoProgram(), {"x"}, {.input = "middle\n", .errorIntoOutput = true});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "[x]\nmiddle\nend\n");
  EXPECT_EQ(run.err, "");
}

TEST(ProgramRun, EnvironmentChangesReachTheProgram) {
#ifdef _WIN32
  _putenv("ECHO_PROGRAM_VALUE=inherited");
#else
  setenv("ECHO_PROGRAM_VALUE", "inherited", 1);
#endif
  // With no changes given, the variable set in this process must be inherited; the next run must
  // see it replaced.
  EXPECT_EQ(RunProgram(EchoProgram(), {}).out, "end inherited\n");
  ProgramOptions options;
  options.environment = {"ECHO_PROGRAM_VALUE=given", "OTHER_VALUE=x"};
  EXPECT_EQ(RunProgram(EchoProgram(), {}, options).out, "end given\n");
  // Only the first '=' ends the name, so a value with a blank and another '=' has to arrive whole.
  options.environment = {"ECHO_PROGRAM_VALUE=a b=c"};
  EXPECT_EQ(RunProgram(EchoProgram(), {}, options).out, "end a b=c\n");
#ifdef _WIN32
  _putenv("ECHO_PROGRAM_VALUE=");
#else
  // Other tests expect a bare "end" line, which a variable left set would change.
  unsetenv("ECHO_PROGRAM_VALUE");
#endif
}

TEST(ProgramRun, AProgramPastItsTimeLimitIsEnded) {
  ProgramOptions options;
  options.environment = {"ECHO_PROGRAM_WAIT=60"};
  options.timeLimitSeconds = 1;
  const auto start = std::chrono::steady_clock::now();
  ProgramRun run = RunProgram(EchoProgram(), {"x"}, options);
  // The bound lies far above the limit of 1 second and well below the wait of 60, so a slow
  // machine passes but a run that waited to the end does not.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  EXPECT_EQ(run.exitCode, -1);
  EXPECT_EQ(run.out, "");
  // Under the same limit, a program that ends in time keeps its own exit code, here its one
  // argument.
  options.environment = {"ECHO_PROGRAM_WAIT=0"};
  EXPECT_EQ(RunProgram(EchoProgram(), {"x"}, options).exitCode, 1);
}

TEST(ProgramRun, MissingProgramDoesNotStart) {
  ProgramRun run = RunProgram(BesideThisProgram("no-such-program"), {"x"});
  EXPECT_EQ(run.exitCode, -1);
  EXPECT_EQ(run.out, "");
}

}  // namespace
