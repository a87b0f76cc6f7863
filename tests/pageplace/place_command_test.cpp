#include <filesystem>
#include <fstream>

#include "file_size_limit.h"
#include "file_text.h"
#include "pdf_fixtures.h"
#include "placement_fixture.h"
#include "raster_check.h"

namespace {

// Width and height from a PNG's header chunk.
bool PngSize(const std::string& png, uint32_t* width, uint32_t* height) {
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return false;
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

using PlaceCommand = Placement;

// RunCapturing with standard error in the same file as standard output.
int RunCapturingBoth(const std::vector<std::string>& argv, const std::string& outputPath) {
  ProgramOptions options;
  options.errorIntoOutput = true;
  return RunCapturing(argv, outputPath, options);
}

TEST_F(PlaceCommand, WritesPreviewAndEps) {
  std::string pdf = MakePdf("doc.pdf");
  std::string folder = scratch_.Path("out");
  std::string report = scratch_.Path("report.txt");
  ASSERT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", pdf, "-o", folder, "--no-dialog"}, report),
            0)
      << ReadFileText(report);
  std::string text = ReadFileText(report);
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
  std::string ppm = scratch_.Path("page.ppm");
  ASSERT_TRUE(RenderPostScript(folder + "/page.eps", 18, ppm));
  PpmImage image;
  ASSERT_TRUE(ReadPpm(ppm, &image));
  EXPECT_TRUE(NearColor(image.At(image.width / 4, image.height / 4), PatternColorOf(0, TopLeft)));
}

TEST_F(PlaceCommand, ReportsTheStatusByName) {
  std::string pdf = scratch_.Path("doc.pdf");
  std::ofstream(pdf) << "not a PDF at all\n";
  std::string report = scratch_.Path("report.txt");
  EXPECT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", pdf, "-o", scratch_.Path("out")}, report),
            1);
  EXPECT_NE(ReadFileText(report).find("status: StatusUnsupported (24853)"), std::string::npos)
      << ReadFileText(report);
}

// A run whose preview cannot be written whole, as on a full disk, leaves the
// preview and the EPS of the run before as they were, and nothing beside.
TEST_F(PlaceCommand, AFailedWriteLeavesTheEarlierOutputs) {
  std::string pdf = MakePdf("doc.pdf", PdfOptions{std::vector<PdfPageSize>(2, {612, 792})});
  std::string folder = scratch_.Path("out");
  std::string report = scratch_.Path("report.txt");
  ASSERT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", pdf, "-o", folder, "--page", "1"}, report),
            0)
      << ReadFileText(report);
  std::string preview = ReadFileText(folder + "/preview.png"),
              eps = ReadFileText(folder + "/page.eps");
  {
    // The filter's PostScript fits; the preview at 300 DPI does not.
    FileSizeLimit limit(eps.size() + 16384);
    EXPECT_EQ(RunCapturing(
                  {FILTERHOST_PROGRAM, "place", pdf, "-o", folder, "--page", "2", "--dpi", "300"},
                  report),
              1);
  }
  std::string text = ReadFileText(report);
  EXPECT_NE(text.find("CmdImport: succeeded"), std::string::npos) << text;
  EXPECT_TRUE(ReadFileText(folder + "/preview.png") == preview) << "the preview changed";
  EXPECT_TRUE(ReadFileText(folder + "/page.eps") == eps) << "the EPS changed";
  auto files = std::distance(std::filesystem::directory_iterator(folder),
                             std::filesystem::directory_iterator());
  EXPECT_EQ(files, 2) << "temporary files are left in " << folder;
}

// A page that the filter's fixed-point page geometry cannot hold fails with
// StatusUnsupported, at the command that first measures it; filterhost
// says why.
TEST_F(PlaceCommand, SaysWhyAPageTooLargeForTheGeometryFails) {
  const struct {
    PdfBox first, second;
    std::vector<std::string> args;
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
    EXPECT_EQ(RunCapturingBoth(argv, report), 1) << c.failing;
    std::string text = ReadFileText(report);
    EXPECT_NE(text.find(std::string(c.failing) + "\nstatus: StatusUnsupported (24853)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(note), std::string::npos) << text;
  }
}

// A temporary folder whose files' paths do not fit the filter's buffer is
// named as the reason of StatusOutputPath.
TEST_F(PlaceCommand, SaysWhenTheTemporaryPathDoesNotFit) {
  std::string pdf = MakePdf("doc.pdf");
  std::string deep = scratch_.Path(std::string(240, 't'));
  ASSERT_TRUE(std::filesystem::create_directory(deep));
  std::string report = scratch_.Path("report.txt");
  const char* tmpdir = getenv("TMPDIR");
  std::string saved = tmpdir ? tmpdir : "";
  setenv("TMPDIR", deep.c_str(), 1);
  int exitCode = RunCapturingBoth(
      {FILTERHOST_PROGRAM, "place", pdf, "-o", scratch_.Path("out"), "--no-dialog"}, report);
  if (tmpdir)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
  EXPECT_EQ(exitCode, 1);
  std::string text = ReadFileText(report);
  EXPECT_NE(text.find("status: StatusOutputPath (24848)"), std::string::npos) << text;
  EXPECT_NE(text.find("too long for the 260-byte path buffer of the filter"), std::string::npos)
      << text;
}

TEST_F(PlaceCommand, RefusesMissingArguments) {
  EXPECT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", "-o", scratch_.Path("out")}, "/dev/null"),
            2);
  EXPECT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", MakePdf("doc.pdf")}, "/dev/null"), 2);
}

}  // namespace
