#include <gtest/gtest.h>

#include "program_run.h"

namespace {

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
  ProgramRun run = RunProgram(EchoProgram(), {"x"}, {.input = "middle\n", .errorIntoOutput = true});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "[x]\nmiddle\nend\n");
  EXPECT_EQ(run.err, "");
}

TEST(ProgramRun, MissingProgramDoesNotStart) {
  ProgramRun run = RunProgram(BesideThisProgram("no-such-program"), {"x"});
  EXPECT_EQ(run.exitCode, -1);
  EXPECT_EQ(run.out, "");
}

}  // namespace
