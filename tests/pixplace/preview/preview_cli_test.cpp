// SPDX-License-Identifier: GPL-2.0-or-later
// mkeps and filterhost as a person runs them: DOS EPS files with previews of
// an image, imported as the preview and as the image itself, and imports
// scaled to the frame.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "byte_paths.h"
#include "host/rgb_image.h"
#include "preview_fixtures.h"
#include "program_run.h"
#include "temp_folder.h"

namespace {

class PreviewCli : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder.Path(name); }
  ProgramRun Mkeps(std::vector<std::string> args) { return RunProgram(MKEPS_PATH, args); }
  ProgramRun Import(std::vector<std::string> args) {
    args.insert(args.begin(), "import");
    return RunProgram(FILTERHOST_PATH, args);
  }
  RgbImage Png(const std::string& name) {
    RgbImage image;
    std::string error;
    EXPECT_TRUE(ReadPng(Path(name), &image, &error)) << error;
    return image;
  }
  // A PNG of the image, and an EPS made from it with mkeps.
  void MakeEps(const std::vector<std::string>& options) {
    RgbImage source = ExpectedRgb(PatternImage(23, 17, 8, 3));
    std::string error;
    ASSERT_TRUE(WritePng(Path("source.png"), source, &error)) << error;
    std::vector<std::string> args = {"--from", Path("source.png"), "-o", Path("in.eps")};
    args.insert(args.end(), options.begin(), options.end());
    ProgramRun run = Mkeps(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }

  TempFolder folder;
};

// The host's filter reads the preview back as the image the filter itself
// decodes from the PostScript of the same file.
TEST_F(PreviewCli, ThePreviewGivesBackTheImage) {
  const struct {
    const char* preview;
    const char* depth;
    int tolerance;  // libtiff rounds CMYK to RGB its own way
  } cases[] = {
      {"--tiff-preview", "24", 0}, {"--tiff-preview", "8", 0}, {"--tiff-preview", "1", 0},
      {"--tiff-preview", "32", 1}, {"--wmf-preview", "24", 0}, {"--wmf-preview", "8", 0},
      {"--wmf-preview", "1", 0},   {"--wmf-preview", "32", 0},
  };
  for (const auto& c : cases) {
    std::string name = std::string(c.preview) + " " + c.depth;
    MakeEps({c.preview, "--depth", c.depth, "--dpi", "96"});
    ProgramRun raster = Import({Path("in.eps"), "-o", Path("raster.png")});
    ASSERT_EQ(raster.exitCode, 0) << name << raster.out << raster.err;
    ProgramRun preview = Import({Path("in.eps"), "--preview", "-o", Path("preview.png")});
    ASSERT_EQ(preview.exitCode, 0) << name << preview.out << preview.err;
    EXPECT_NE(preview.out.find("the preview the host's filter imported"), std::string::npos)
        << preview.out;
    int difference = LargestDifference(Png("preview.png"), Png("raster.png"));
    EXPECT_GE(difference, 0) << name;
    EXPECT_LE(difference, c.tolerance) << name;
    if (std::string(c.depth) == "24") {
      EXPECT_EQ(Png("preview.png").pixels, Png("source.png").pixels) << name;
    }
  }
}

// A metafile is shown at screen resolution: at 192 dots per inch half the
// pixels, each the source pixel nearest to its centre.
TEST_F(PreviewCli, AMetafilePreviewIsDrawnAtScreenResolution) {
  MakeEps({"--wmf-preview", "--dpi", "192"});
  ProgramRun run = Import({Path("in.eps"), "--preview", "-o", Path("preview.png")});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("bitsPerPixel: 24"), std::string::npos) << run.out;
  RgbImage preview = Png("preview.png"), source = Png("source.png");
  ASSERT_EQ(preview.width, 12);
  ASSERT_EQ(preview.height, 9);
  for (int32_t y = 0; y < 9; ++y)
    for (int32_t x = 0; x < 12; ++x) {
      int32_t sx = (2 * x + 1) * 23 / 24, sy = (2 * y + 1) * 17 / 18;
      for (int k = 0; k < 3; ++k)
        ASSERT_EQ(preview.pixels[3 * (y * 12 + x) + k], source.pixels[3 * (sy * 23 + sx) + k])
            << x << "," << y;
    }
}

// Delivered pixel j of row i is stored pixel ceil((j + 1) * 23 / w) - 1 of
// stored row ceil((i + 1) * 17 / h) - 1, wherever the frame lies.
TEST_F(PreviewCli, ScaleToFrameKeepsTheWholeImage) {
  const struct {
    const char* frame;
    int32_t width, height;
  } cases[] = {
      {"0,0,11,8", 12, 9}, {"100,100,104,102", 1, 1}, {"3,3,5,200", 3, 14}, {"0,0,99,99", 23, 17}};
  MakeEps({});
  for (const auto& c : cases) {
    ProgramRun run =
        Import({Path("in.eps"), "--scale-to-frame", "--frame", c.frame, "-o", Path("scaled.png")});
    ASSERT_EQ(run.exitCode, 0) << c.frame << run.out << run.err;
    RgbImage scaled = Png("scaled.png"), source = Png("source.png");
    ASSERT_EQ(scaled.width, c.width) << c.frame;
    ASSERT_EQ(scaled.height, c.height) << c.frame;
    for (int32_t i = 0; i < c.height; ++i)
      for (int32_t j = 0; j < c.width; ++j) {
        int32_t sy = ((i + 1) * 17 + c.height - 1) / c.height - 1;
        int32_t sx = ((j + 1) * 23 + c.width - 1) / c.width - 1;
        for (int k = 0; k < 3; ++k)
          ASSERT_EQ(scaled.pixels[3 * (i * c.width + j) + k], source.pixels[3 * (sy * 23 + sx) + k])
              << c.frame << " at " << j << "," << i;
      }
  }
}

TEST_F(PreviewCli, APreviewThatCannotBeHadIsReported) {
  MakeEps({});
  ProgramRun plain = Import({Path("in.eps"), "--preview", "-o", Path("preview.png")});
  EXPECT_EQ(plain.exitCode, 1);
  EXPECT_NE(plain.out.find("StatusUnsupported"), std::string::npos) << plain.out;
  ProgramRun mixed =
      Import({Path("in.eps"), "--preview", "--extra", Path("x.json"), "-o", Path("preview.png")});
  EXPECT_EQ(mixed.exitCode, 2);
  EXPECT_NE(mixed.err.find("--preview"), std::string::npos) << mixed.err;
  EXPECT_EQ(FolderNames(folder.Folder()).size(), 2u) << "source.png and in.eps only";
}

}  // namespace
