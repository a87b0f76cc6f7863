#include <filesystem>
#include <fstream>
#include <sstream>

#include "file_size_limit.h"
#include "placement_fixture.h"
#include "raster_check.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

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

TEST_F(PlaceCommand, WritesPreviewAndEps) {
  std::string pdf = MakePdf("doc.pdf");
  std::string folder = scratch_.Path("out");
  std::string report = scratch_.Path("report.txt");
  ASSERT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", pdf, "-o", folder, "--no-dialog"}, report),
            0)
      << ReadAll(report);
  std::string text = ReadAll(report);
  for (const char* line :
       {"CmdOptions: succeeded", "CmdGetInfo: succeeded", "width: 612", "height: 792",
        "CmdImport: succeeded", "CmdRelease: succeeded", "service: CreateTempFile(",
        "service: GetTempFilePath(", "service: AttachOutputFile(", "service: CloseTempFile(",
        "service: ReleaseTempFile("})
    EXPECT_NE(text.find(line), std::string::npos) << line << " missing from\n" << text;

  uint32_t width = 0, height = 0;
  ASSERT_TRUE(PngSize(ReadAll(folder + "/preview.png"), &width, &height));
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
  EXPECT_NE(ReadAll(report).find("status: StatusUnsupported (24853)"), std::string::npos)
      << ReadAll(report);
}

// A run whose preview cannot be written whole, as on a full disk, leaves the
// preview and the EPS of the run before as they were, and nothing beside.
TEST_F(PlaceCommand, AFailedWriteLeavesTheEarlierOutputs) {
  std::string pdf = MakePdf("doc.pdf", PdfOptions{std::vector<PdfPageSize>(2, {612, 792})});
  std::string folder = scratch_.Path("out");
  std::string report = scratch_.Path("report.txt");
  ASSERT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", pdf, "-o", folder, "--page", "1"}, report),
            0)
      << ReadAll(report);
  std::string preview = ReadAll(folder + "/preview.png"), eps = ReadAll(folder + "/page.eps");
  {
    // The filter's PostScript fits; the preview at 300 DPI does not.
    FileSizeLimit limit(eps.size() + 16384);
    EXPECT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", pdf, "-o", folder, "--page", "2",
                            "--dpi", "300"},
                           report),
              1);
  }
  std::string text = ReadAll(report);
  EXPECT_NE(text.find("CmdImport: succeeded"), std::string::npos) << text;
  EXPECT_TRUE(ReadAll(folder + "/preview.png") == preview) << "the preview changed";
  EXPECT_TRUE(ReadAll(folder + "/page.eps") == eps) << "the EPS changed";
  auto files = std::distance(std::filesystem::directory_iterator(folder),
                             std::filesystem::directory_iterator());
  EXPECT_EQ(files, 2) << "temporary files are left in " << folder;
}

TEST_F(PlaceCommand, RefusesMissingArguments) {
  EXPECT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", "-o", scratch_.Path("out")}, "/dev/null"), 2);
  EXPECT_EQ(RunCapturing({FILTERHOST_PROGRAM, "place", MakePdf("doc.pdf")}, "/dev/null"), 2);
}

}  // namespace
