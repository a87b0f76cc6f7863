// SPDX-License-Identifier: GPL-2.0-or-later
// Cases of filterhost place that need what only the Linux build has:
// Ghostscript to draw the EPS, a limit on the size of the files written, a
// temporary folder named by TMPDIR, and the sanitizers.
#include <filesystem>

#include "file_size_limit.h"
#include "file_text.h"
#include "fonts_jpx_page.h"
#include "place_command.h"
#include "program_run.h"
#include "raster_check.h"

namespace {

TEST_F(PlaceCommand, WritesAnEpsThatDrawsThePage) {
  std::string pdf = MakePdf("doc.pdf");
  std::string folder = scratch_.Path("out");
  std::string report = scratch_.Path("report.txt");
  ASSERT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", pdf, "-o", folder, "--no-dialog"}, report),
            0)
      << ReadFileText(report);
  std::string ppm = scratch_.Path("page.ppm");
  ASSERT_TRUE(RenderPostScript(folder + "/page.eps", 18, ppm));
  PpmImage image;
  ASSERT_TRUE(ReadPpm(ppm, &image));
  EXPECT_TRUE(NearColor(image.At(image.width / 4, image.height / 4), PatternColorOf(0, TopLeft)));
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

// Printing text in standard fonts the file does not embed (cairo subsets the
// system's substitutes) and a JPEG 2000 image whose dictionary names its
// colour space loses nothing: filterhost, run with the sanitizer preset's
// options and the suppressions every test has, ends with 0 and no report.
TEST_F(PlaceCommand, PrintsUnembeddedFontsAndAJpxImageWithoutALeak) {
  std::string pdf = scratch_.Path("fonts_jpx.pdf");
  std::string error;
  ASSERT_TRUE(WriteFontsJpxPage(pdf, &error)) << error;
  std::string folder = scratch_.Path("out");
  ProgramOptions options;
  options.environment = {"ASAN_OPTIONS=" SANITIZER_PRESET_ASAN_OPTIONS,
                         "UBSAN_OPTIONS=" SANITIZER_PRESET_UBSAN_OPTIONS, TEST_LSAN_OPTIONS};
  ProgramRun run = RunProgram(FILTERHOST_PROGRAM,
                              {"place", pdf, "-o", folder, "--page", "1", "--dpi", "120"}, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
  // The print went through the font subsetting and the image.
  std::string eps = ReadFileText(folder + "/page.eps");
  EXPECT_NE(eps.find("%%BeginResource: font"), std::string::npos);
  EXPECT_NE(eps.find("/DataSource"), std::string::npos);
}

}  // namespace
