// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <stdio.h>

#include <filesystem>
#include <string>
#include <vector>

#include "byte_paths.h"
#include "file_text.h"
#include "host/rgb_image.h"
#include "program_run.h"
#include "session.h"
#include "staged_outputs.h"
#include "test_files.h"
#include "test_image.h"

namespace {

struct KindCase {
  const char* path;
  // A std::string, as content may hold zero bytes, at which a plain C string would end.
  std::string content;
  FileKind kind;
};

// A known signature at the start of the content decides, even against the extension: "%PDF-1.4" in
// a.eps is a PDF. Without one the extension decides, in upper or lower case, and failing that the
// kind is Unknown.
TEST(DetectFileKind, ContentFirstThenExtension) {
  // The second content gives its length, 8, since its zero bytes would otherwise cut it to 5. In
  // "dir.eps/picture" the dot belongs to the folder and must not count as an extension.
  const KindCase cases[] = {
      {"a.bin", "%!PS-3.0 EPSF-3.0\n", FileKind::Eps},
      {"a.pdf", std::string("\xC5\xD0\xD3\xC6\x1e\0\0\0", 8), FileKind::Eps},
      {"a.eps", "%PDF-1.4\n", FileKind::Pdf},
      {"a", "%PDF", FileKind::Pdf},
      {"picture.EPS", "garbage", FileKind::Eps},
      {"picture.Pdf", "", FileKind::Pdf},
      {"dir.eps/picture", "garbage", FileKind::Unknown},
      {"picture.txt", "%", FileKind::Unknown},
      {"picture", "", FileKind::Unknown},
  };
  for (const KindCase& c : cases) {
    std::vector<uint8_t> bytes(c.content.begin(), c.content.end());
    EXPECT_EQ(DetectFileKind(c.path, bytes), c.kind) << c.path;
  }
  EXPECT_STREQ(FilterFileName(FileKind::Eps), PIXPLACE_FILE_NAME);
  EXPECT_STREQ(FilterFileName(FileKind::Pdf), PAGEPLACE_FILE_NAME);
  // An unknown kind has no filter name, so callers have to check for null before using the result.
  EXPECT_EQ(FilterFileName(FileKind::Unknown), nullptr);
}

// A staged file lies in its final name's folder under a name no longer
// than the final one, so that it can be made wherever the final file can,
// and none of "." and "..": one that is committed takes the final name, one
// that is not goes with the object.
TEST(StagedOutputs, AStagedFileFitsWhereverItsFinalFileDoes) {
  TempFolder folder;
  const std::string dir = folder.Folder();
  // The lengths are the tight ones: a one-letter name leaves one letter for the staged file, which
  // may not be ".", two letters may not give "..", and the longest name the folder takes leaves no
  // room for a suffix.
  for (const std::string& name : {std::string("a"), std::string("ab"), std::string("abc.png"),
                                  std::string(LongestNameIn(dir), 'n')}) {
    const std::string path = dir + "/" + name;
    std::string error, staged;
    {
      // The inner block ends this object without a Commit, which must remove the staged file.
      StagedOutputs outputs;
      staged = outputs.Stage(path, &error);
      ASSERT_FALSE(staged.empty()) << name.size() << ": " << error;
      EXPECT_EQ(staged.compare(0, dir.size() + 1, dir + "/"), 0) << staged;
      std::string stagedName = staged.substr(dir.size() + 1);
      EXPECT_LE(stagedName.size(), name.size());
      EXPECT_TRUE(stagedName != "." && stagedName != "..") << stagedName;
      // Stage makes the file at once, before anything is written to it, so the name is already
      // taken in the folder.
      EXPECT_EQ(FolderNames(dir), std::vector<std::string>{stagedName});
    }
    EXPECT_EQ(FolderNames(dir), std::vector<std::string>{}) << "left: " << staged;
    // Staging the same path again shows that the dropped attempt does not stand in the way of a
    // new one.
    StagedOutputs outputs;
    ASSERT_TRUE(WriteFileText(outputs.Stage(path, &error), name)) << error;
    ASSERT_TRUE(outputs.Commit(&error)) << error;
    // Commit leaves the final name alone in the folder: the staged name is gone, not copied from.
    EXPECT_EQ(FolderNames(dir), std::vector<std::string>{name});
    EXPECT_EQ(ReadFileText(path), name);
    // FolderNames compares the whole folder, so each name has to start with an empty one.
    remove(path.c_str());
  }
}

// Runs the filterhost program as a user would and judges it by exit code, output and files. Paths
// handed out by Input and Output are noted in made, and the destructor removes them even when a
// test stops at a failed check.
class Filterhost : public ::testing::Test {
 protected:
  // Writes the image's text to the file, unlike Output, which only notes a name for the program or
  // the test to fill.
  std::string Input(const TestImage& image, const std::string& name) {
    std::string path = TempPath(name);
    WriteFile(path, TestImageText(image));
    made.push_back(path);
    return path;
  }
  std::string Output(const std::string& name) {
    made.push_back(TempPath(name));
    return made.back();
  }
  // Files and empty folders alike.
  ~Filterhost() override {
    std::error_code ignored;
    // The overload with an error code does not throw, so paths that were never made, or are noted
    // twice, do no harm.
    for (const std::string& path : made) std::filesystem::remove(path, ignored);
  }
  std::vector<std::string> made;
};

// Lines end as on Linux: a Windows program writing text ends them with CR LF.
bool Contains(std::string text, const std::string& part) {
  // The text is taken by value, so the caller's output keeps its line ends.
  std::erase(text, '\r');
  return text.find(part) != std::string::npos;
}

TEST_F(Filterhost, EveryCommandHasHelp) {
  // The first element names its type because the plain braces after it cannot tell the compiler
  // one.
  for (std::vector<std::string> args :
       {std::vector<std::string>{"--help"}, {"info", "--help"}, {"import", "--help"}}) {
    ProgramRun run = RunProgram(FILTERHOST_PATH, args);
    EXPECT_EQ(run.exitCode, 0) << args[0];
    EXPECT_TRUE(Contains(run.out, "usage: filterhost")) << run.out;
  }
  ProgramRun import = RunProgram(FILTERHOST_PATH, {"import", "--help"});
  EXPECT_TRUE(Contains(import.out, "cyan, magenta, yellow, black"));
}

// Exit code 2 is for wrong arguments, 1 for a command that was understood but failed. The
// arguments are checked before any file is opened: a.eps is not made here, and a missing input
// would give 1.
TEST_F(Filterhost, WrongUseIsAUsageError) {
  const std::vector<std::vector<std::string>> wrong = {{},
                                                       {"explode"},
                                                       {"info"},
                                                       {"info", "a", "b"},
                                                       {"info", "--colour", "a"},
                                                       {"import", "a.eps"},
                                                       {"import", "a.eps", "-o"}};
  for (const auto& args : wrong) {
    ProgramRun run = RunProgram(FILTERHOST_PATH, args);
    // The empty argument list has no args[0] to show.
    EXPECT_EQ(run.exitCode, 2) << (args.empty() ? "" : args[0]) << " " << run.err;
    EXPECT_FALSE(run.err.empty());
  }
}

TEST_F(Filterhost, InfoPrintsTheAnswer) {
  TestImage image;
  image.depth = 8;
  image.width = 7;
  image.height = 2;
  image.palette = 1;
  ProgramRun run =
      RunProgram(FILTERHOST_PATH, {"info", Input(image, "info.img"), "--filter", TEST_FILTER_PATH});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Each line is matched with its line end, so that "width: 7" does not pass for 70. Resolutions
  // are in thousandths of a dot per metre: 11811.024 dots per metre times 0.0254 is 300.00 DPI.
  for (const char* line :
       {"CmdGetInfo: succeeded\n", "status: 0\n", "width: 7\n", "height: 2\n", "bitsPerPixel: 8\n",
        "xResolution: 11811024 (300.00 DPI)\n", "paletteSize: 256\n"}) {
    EXPECT_TRUE(Contains(run.out, line)) << line << " in\n" << run.out;
  }
}

TEST_F(Filterhost, AFailureShowsTheStatusByName) {
  std::string path = Output("bad.img");
  WriteFile(path, "not an image");
  // Neither content nor extension names a kind here; --filter chooses the filter without one, so
  // the failure is the filter's own status.
  ProgramRun run = RunProgram(FILTERHOST_PATH, {"info", path, "--filter", TEST_FILTER_PATH});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(Contains(run.out, "status: StatusNotRecognized (24854)\n")) << run.out;
  ProgramRun import = RunProgram(
      FILTERHOST_PATH, {"import", path, "-o", Output("bad.png"), "--filter", TEST_FILTER_PATH});
  EXPECT_EQ(import.exitCode, 1);
  // The last path noted is bad.png: a failed import must leave no picture.
  EXPECT_FALSE(FileExists(made.back()));
}

TEST_F(Filterhost, FilesItCannotPlaceAreReported) {
  std::string text = Output("plain.txt");
  WriteFile(text, "hello");
  // Without --filter the kind must be found, and "hello" in a .txt file gives none.
  ProgramRun unknown = RunProgram(FILTERHOST_PATH, {"info", text});
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_TRUE(Contains(unknown.err, "neither EPS nor PDF")) << unknown.err;
  // TempPath and not Output, as no file is made under the name and none needs removing.
  ProgramRun missing = RunProgram(FILTERHOST_PATH, {"info", TempPath("missing.eps")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_FALSE(missing.err.empty());
  ProgramRun noFilter =
      RunProgram(FILTERHOST_PATH, {"info", text, "--filter", TempPath("missing.so")});
  EXPECT_EQ(noFilter.exitCode, 1);
  EXPECT_FALSE(noFilter.err.empty());
  ProgramRun refused =
      RunProgram(FILTERHOST_PATH, {"info", text, "--filter", REFUSING_FILTER_PATH});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(Contains(refused.err, "cannot load (error 1114)")) << refused.err;
}

// A FIFO would block the reading of the input until something writes to it:
// every command refuses it, like any input that is not a regular file, and
// returns at once (the commands run under a time limit so that a hang fails),
// leaving no output file or folder behind.
TEST_F(Filterhost, InputsThatAreNoRegularFileAreRefused) {
  NonRegularInputs inputs;
  for (const std::string& input : inputs.Paths()) {
    // Each input notes the same two output names again; removing them a second time is ignored by
    // the destructor.
    for (std::vector<std::string> args : {std::vector<std::string>{"info", input},
                                          {"import", input, "-o", Output("fifo.png")},
                                          {"place", input, "-o", Output("placed")}}) {
      ProgramRun run = RunTimeLimited(FILTERHOST_PATH, args);
      EXPECT_EQ(run.exitCode, 1) << args[0] << " " << input << ": " << run.err;
      EXPECT_TRUE(Contains(run.err, input + ": not a regular file")) << run.err;
      // For import and place the last argument is the output path; info has none.
      if (args[0] != "info") {
        EXPECT_FALSE(FileExists(args.back())) << args.back() << " is left";
      }
    }
  }
}

struct ImportCase {
  // Names both the test and its PNG file, so it keeps to letters.
  const char* name;
  TestImage image;
};

class FilterhostImport : public Filterhost, public ::testing::WithParamInterface<ImportCase> {};

// Expected colour of the pixel x of the row the filter produced n-th.
std::vector<uint8_t> ExpectedPixel(const TestImage& image, int n, int x) {
  if (image.depth == 24) {
    // Rows hold blue, green, red, and the result is red, green, blue: pixel 1 takes bytes 5, 4, 3.
    return {TestPixelByte(n, 3 * x + 2), TestPixelByte(n, 3 * x + 1), TestPixelByte(n, 3 * x)};
  }
  // With 8 bits the byte is an index into the palette, whose entries are already in the order red,
  // green, blue.
  uint8_t index = TestPixelByte(n, x);
  return {TestPaletteByte(index, 0), TestPaletteByte(index, 1), TestPaletteByte(index, 2)};
}

TEST_P(FilterhostImport, WritesTheRowsAsPng) {
  const TestImage& image = GetParam().image;
  std::string png = Output(std::string(GetParam().name) + ".png");
  ProgramRun run = RunProgram(FILTERHOST_PATH, {"import", Input(image, "import.img"), "-o", png,
                                                "--filter", TEST_FILTER_PATH});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(run.err.empty()) << run.err;
  EXPECT_TRUE(Contains(run.out, "CmdImport: succeeded\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "rows: " + std::to_string(image.height))) << run.out;
  RgbImage decoded;
  std::string error;
  ASSERT_TRUE(ReadPng(png, &decoded, &error)) << error;
  // The size is asserted before the loops, which index the decoded pixels by the image's width and
  // height.
  ASSERT_EQ(decoded.width, image.width);
  ASSERT_EQ(decoded.height, image.height);
  for (int n = 0; n < image.height; ++n) {
    // Of four rows sent backward, the first produced, n = 0, is the bottom one, y = 3.
    int y = image.order == kRowsBackward ? image.height - 1 - n : n;
    for (int x = 0; x < image.width; ++x) {
      std::vector<uint8_t> pixel(&decoded.pixels[(y * image.width + x) * 3],
                                 &decoded.pixels[(y * image.width + x) * 3 + 3]);
      EXPECT_EQ(pixel, ExpectedPixel(image, n, x)) << "x " << x << " y " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Images, FilterhostImport,
                         ::testing::Values(ImportCase{"TrueColour", {24, 4, 3, kRowsForward, 0, 0}},
                                           ImportCase{"Backward", {24, 3, 4, kRowsBackward, 0, 0}},
                                           ImportCase{"OneCallPadded",
                                                      {24, 5, 2, kRowsInOneCall, 0, 0}},
                                           ImportCase{"Palette", {8, 6, 3, kRowsForward, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Filterhost, ImportReportsTheOutputFileItWasHanded) {
  TestImage image;
  image.tempFile = 1;
  ProgramRun run = RunProgram(FILTERHOST_PATH, {"import", Input(image, "out.img"), "-o",
                                                Output("out.png"), "--filter", TEST_FILTER_PATH});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The size shown must be that of the text the filter wrote, so it is taken from the text itself.
  std::string size = std::to_string(strlen(kTestOutputText));
  EXPECT_TRUE(Contains(run.out, "output file: ")) << run.out;
  EXPECT_TRUE(Contains(run.out, "(" + size + " bytes)")) << run.out;
}

}  // namespace
