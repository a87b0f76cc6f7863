// SPDX-License-Identifier: GPL-2.0-or-later
#include <chrono>
#include <filesystem>
#include <fstream>

#include "byte_paths.h"
#include "file_text.h"
#include "pdf_fixtures.h"
#include "place_command.h"

namespace {

// Width and height from a PNG's header chunk.
bool PngSize(const std::string& png, uint32_t* width, uint32_t* height) {
  // Width and height are big-endian numbers at bytes 16 and 20, after the 8-byte signature and the
  // length and type of the first chunk, so 24 bytes are needed. The signature's first byte is not
  // a letter, hence the comparison from byte 1.
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return false;
  // Bytes go through uint8_t first, since a negative char would set the upper bits of the result.
  // The bytes 0, 0, 2, 100 give 2 * 256 + 100 = 612.
  auto be32 = [&](size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(png[at])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(png[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(png[at + 2])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(png[at + 3]));
  };
  *width = be32(16);
  *height = be32(20);
  return true;
}

TEST_F(PlaceCommand, WritesPreviewAndEps) {
  std::string pdf = MakePdf("doc.pdf");
  std::string folder = scratch_.Path("out");
  std::string report = scratch_.Path("report.txt");
  ASSERT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", pdf, "-o", folder, "--no-dialog"}, report),
            0)
      << ReadFileText(report);
  std::string text = ReadFileText(report);
  // Looks for the lines anywhere in the report; their order is not checked.
  for (const char* line :
       {"CmdOptions: succeeded", "CmdGetInfo: succeeded", "width: 612", "height: 792",
        "CmdImport: succeeded", "CmdRelease: succeeded", "service: CreateTempFile(",
        "service: GetTempFilePath(", "service: AttachOutputFile(", "service: CloseTempFile(",
        "service: ReleaseTempFile("})
    EXPECT_NE(text.find(line), std::string::npos) << line << " missing from\n" << text;

  uint32_t width = 0, height = 0;
  ASSERT_TRUE(PngSize(ReadFileText(folder + "/preview.png"), &width, &height));
  EXPECT_EQ(width, 612u);
  EXPECT_EQ(height, 792u);
}

// Paths are the system's bytes, taken as they are: the output folder is
// made and written in a folder named in the ANSI code page, and with its
// preview as long a path as Windows' ANSI calls take, with nothing else
// left beside the two files.
TEST_F(PlaceCommand, WritesIntoFoldersOfTheCodePageAndPathsOfTheLongestLength) {
  const std::string dir = scratch_.Folder();
  for (const std::string& name :
       {kCodePageFolderName, NameForLongestPath(dir, "placed/preview.png")}) {
    const std::string folder = dir + "/" + name, placed = folder + "/placed";
    ASSERT_TRUE(MakeFolder(folder)) << folder;
    std::string error;
    ASSERT_TRUE(WriteTestPdf(folder + "/doc.pdf", {}, &error)) << error;
    std::string report = scratch_.Path("report.txt");
    EXPECT_EQ(RunCapturingBoth(
                  {FILTERHOST_PROGRAM, "place", folder + "/doc.pdf", "-o", placed, "--no-dialog"},
                  report),
              0)
        << ReadFileText(report);
    EXPECT_EQ(FolderNames(placed), (std::vector<std::string>{"page.eps", "preview.png"}));
    uint32_t width = 0, height = 0;
    EXPECT_TRUE(PngSize(ReadFileText(placed + "/preview.png"), &width, &height));
    EXPECT_EQ(width, 612u);
    EXPECT_EQ(height, 792u);
  }
}

// The output folder is made with the folders above it that are missing;
// one that cannot be made, under a file, fails the command before the filter
// runs.
TEST_F(PlaceCommand, MakesTheOutputFolderAndWhatIsMissingAboveIt) {
  std::string pdf = MakePdf("doc.pdf");
  std::string report = scratch_.Path("report.txt");
  std::string deep = scratch_.Path("new/deeper/placed");
  EXPECT_EQ(RunCapturingBoth({FILTERHOST_PROGRAM, "place", pdf, "-o", deep, "--no-dialog"}, report),
            0)
      << ReadFileText(report);
  EXPECT_EQ(FolderNames(deep), (std::vector<std::string>{"page.eps", "preview.png"}));
  EXPECT_EQ(RunCapturingBoth({FILTERHOST_PROGRAM, "place", pdf, "-o", pdf + "/placed"}, report), 1);
  std::string text = ReadFileText(report);
  EXPECT_NE(text.find("cannot make " + pdf + "/placed"), std::string::npos) << text;
  EXPECT_EQ(text.find("CmdOptions"), std::string::npos) << text;
}

TEST_F(PlaceCommand, ReportsTheStatusByName) {
  std::string pdf = scratch_.Path("doc.pdf");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // program starts.
  std::ofstream(pdf) << "not a PDF at all\n";
  std::string report = scratch_.Path("report.txt");
  EXPECT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", pdf, "-o", scratch_.Path("out")}, report),
            1);
  EXPECT_NE(ReadFileText(report).find("status: StatusUnsupported (24853)"), std::string::npos)
      << ReadFileText(report);
}

// A page that the filter's fixed-point page geometry cannot hold fails with
// StatusUnsupported, at the command that first measures it; filterhost
// says why.
TEST_F(PlaceCommand, SaysWhyAPageTooLargeForTheGeometryFails) {
  const struct {
    PdfBox first, second;
    std::vector<std::string> args;
    // The command expected to fail depends on who measures the large page first. CmdOptions
    // measures page 1 unless --no-dialog is given; with page 2 chosen, or without the dialog,
    // CmdGetInfo is the first to meet it. 32768 points are 2^31 in 16.16, one more than int32_t
    // holds.
    const char* failing;
  } cases[] = {
      {{0, 0, 32768, 100}, {0, 0, 612, 792}, {}, "CmdOptions: failed"},
      {{0, 0, 612, 792}, {0, 0, 100, 40000}, {"--page", "2"}, "CmdGetInfo: failed"},
      {{0, 0, 32768, 100}, {0, 0, 612, 792}, {"--no-dialog"}, "CmdGetInfo: failed"},
  };
  std::string note =
      "note: the PDF filter holds page sizes in 16.16 fixed point: a page of "
      "32768 points or more on a side";
  for (const auto& c : cases) {
    std::vector<HandPage> pages(2);
    pages[0].mediaBox = c.first;
    pages[1].mediaBox = c.second;
    std::string pdf = scratch_.Path("large.pdf");
    WriteHandPdf(pdf, pages);
    std::vector<std::string> argv = {FILTERHOST_PROGRAM, "place", pdf, "-o", scratch_.Path("out")};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string report = scratch_.Path("report.txt");
    // Captures standard error as well, so the note is found whichever stream carries it.
    EXPECT_EQ(RunCapturingBoth(argv, report), 1) << c.failing;
    std::string text = ReadFileText(report);
    std::erase(text, '\r');  // on Windows the report's lines end in CR LF
    // The status has to stand on the line right after the failed command, which ties it to that
    // command.
    EXPECT_NE(text.find(std::string(c.failing) + "\nstatus: StatusUnsupported (24853)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(note), std::string::npos) << text;
  }
}

// What a new user gets wrong, answered with what happened and what to do,
// before anything is written.
TEST_F(PlaceCommand, AnswersMistakesWithWhatToDo) {
  std::string pdf = MakePdf("doc.pdf");
  std::string eps = scratch_.Path("picture.eps");
  std::ofstream(eps) << "%!PS-Adobe-3.0 EPSF-3.0\n";
  std::vector<HandPage> pages(1);
  pages[0].mediaBox = {0, 0, 5000, 5000};
  std::string large = scratch_.Path("large.pdf");
  WriteHandPdf(large, pages);
  std::string out = scratch_.Path("out");
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string answer;
  } cases[] = {
      {{"place", eps, "-o", out}, 1, "is not a PDF file; place is for PDF pages"},
      {{"place", USER_PASSWORD_PDF_PATH, "-o", out, "--no-dialog"},
       1,
       "protected by a password, and the filter answered no page without it: --no-dialog "
       "leaves out the dialog"},
      {{"info", USER_PASSWORD_PDF_PATH}, 1, "'filterhost place FILE -o DIR --password-prompt'"},
      {{"place", large, "-o", out, "--dpi", "300"},
       1,
       "the preview would be 20833 x 20833 pixels (1241 MB); the PDF filter renders up to "
       "32767 pixels a side and 1024 MB: choose a lower --dpi"},
      {{"import", pdf, "-o", scratch_.Path("p.png"), "--preview"},
       2,
       "--preview of a PDF draws the page fitted into the --frame rectangle"},
      {{"place", pdf, "-o", out, "--page", "2"},
       1,
       "page 2 is beyond the last page: the document has 1 page\n"},
      {{"place", pdf, "-o", out, "--dpi", "96", "--dpi", "120"},
       2,
       "--dpi is given more than once"},
      // The reason is the system's own words.
      {{"place", pdf, "-o", out, "--thumbnails", scratch_.Path("missing/strip.png")},
       1,
       scratch_.Path("missing/strip.png") + ": "},
  };
  for (const auto& c : cases) {
    std::vector<std::string> argv = {FILTERHOST_PROGRAM};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string report = scratch_.Path("report.txt");
    EXPECT_EQ(RunCapturingBoth(argv, report), c.exitCode) << c.answer;
    std::string text = ReadFileText(report);
    std::erase(text, '\r');
    EXPECT_NE(text.find(c.answer), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.answer;
  }
}

// The strip's thumb is dragged to a page far along before the arrow's last
// steps, so a page near the end costs what a page near the start does.
TEST_F(PlaceCommand, AFarPageIsReachedAsSoonAsANearOne) {
  PdfOptions options;
  options.pages.assign(311, {300, 400});
  options.withText = true;
  std::string pdf = MakePdf("manual.pdf", options);
  auto seconds = [&](int page) {
    std::string report = scratch_.Path("report.txt");
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", pdf, "-o", scratch_.Path("out"), "--page",
                            std::to_string(page)},
                           report),
              0)
        << ReadFileText(report);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_NE(ReadFileText(report).find("Selected Page: " + std::to_string(page) + " of 311"),
              std::string::npos);
    return took.count();
  };
  double toPage3 = seconds(3), toPage300 = seconds(300);
  EXPECT_LT(toPage300, 2 * toPage3 + 0.5)
      << toPage3 << " s to page 3, " << toPage300 << " s to page 300";
}

// The first call lacks the PDF, the second the output folder.
TEST_F(PlaceCommand, RefusesMissingArguments) {
  std::string report = scratch_.Path("report.txt");
  EXPECT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", "-o", scratch_.Path("out")}, report), 2);
  EXPECT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", MakePdf("doc.pdf")}, report), 2);
}

}  // namespace
