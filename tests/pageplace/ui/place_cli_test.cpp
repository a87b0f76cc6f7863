// SPDX-License-Identifier: GPL-2.0-or-later
// filterhost place answering the filter's dialogs: the page and resolution
// chosen, the strip saved, the password from standard input.
#include "file_text.h"
#include "host/rgb_image.h"
#include "options_fixture.h"
#include "page_sizes.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class PlaceCli : public OptionsDialog {
 protected:
  // Runs filterhost place with the arguments after the file and input on its
  // standard input; its report lands in report_.
  int Place(const std::string& pdf, std::vector<std::string> args, const std::string& input = "") {
    std::vector<std::string> argv = {FILTERHOST_PROGRAM, "place", pdf, "-o", Out()};
    argv.insert(argv.end(), args.begin(), args.end());
    int exitCode = RunCapturing(argv, scratch_.Path("report.txt"), {.input = input});
    report_ = ReadFileText(scratch_.Path("report.txt"));
    return exitCode;
  }
  std::string Out() const { return scratch_.Path("out"); }
  std::string report_;
};

struct PlaceCase {
  int pages;
  std::vector<std::string> args;
  int page;  // from 0
  int resolution;
  const char* shown;
};

TEST_F(PlaceCli, PlacesThePageAndResolutionChosenInTheDialog) {
  const PlaceCase cases[] = {
      {9, {"--page", "7", "--dpi", "300"}, 6, 3, "Selected Page: 7 of 9, 300 DPI"},
      {9, {"--page", "9"}, 8, 0, "Selected Page: 9 of 9, 72 DPI"},
      {3, {"--dpi", "120"}, 0, 2, "Selected Page: 1 of 3, 120 DPI"},
      {3, {"--page", "2", "--dpi", "96"}, 1, 1, "Selected Page: 2 of 3, 96 DPI"},
      {1, {}, 0, 0, "Selected Page: 1 of 1, 72 DPI"},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.shown);
    std::string pdf = DistinctPagesPdf("doc" + std::to_string(c.pages) + ".pdf", c.pages);
    ASSERT_EQ(Place(pdf, c.args), 0) << report_;
    EXPECT_TRUE(Contains(report_, std::string("import dialog: ") + c.shown)) << report_;
    RgbImage preview;
    std::string error;
    ASSERT_TRUE(ReadPng(Out() + "/preview.png", &preview, &error)) << error;
    PixelSize size = InfoSize(DistinctPageSize(c.page), c.resolution);
    EXPECT_EQ(preview.width, size.width);
    EXPECT_EQ(preview.height, size.height);
  }
}

uint32_t Inverted(PatternColor c) {
  return static_cast<uint32_t>(255 - c.red) << 16 | static_cast<uint32_t>(255 - c.green) << 8 |
         static_cast<uint32_t>(255 - c.blue);
}

uint32_t Plain(PatternColor c) {
  return static_cast<uint32_t>(c.red) << 16 | static_cast<uint32_t>(c.green) << 8 | c.blue;
}

bool Shows(const RgbImage& image, uint32_t colour) {
  for (size_t i = 0; i + 2 < image.pixels.size(); i += 3)
    if ((static_cast<uint32_t>(image.pixels[i]) << 16 | image.pixels[i + 1] << 8 |
         image.pixels[i + 2]) == colour)
      return true;
  return false;
}

// The strip as the list drew it: scrolled to the chosen page, which shows
// inverted, with its neighbour plain. Page 8 is out of view at first. The
// strip goes into the output folder, which the run makes.
TEST_F(PlaceCli, SavesTheStripAsTheListDrewIt) {
  std::string pdf = MakePdf("nine.pdf", PdfOptions{std::vector<PdfPageSize>(9, {612, 792})});
  std::string strip = Out() + "/strip.png";
  ASSERT_EQ(Place(pdf, {"--page", "8", "--thumbnails", strip}), 0) << report_;
  EXPECT_TRUE(Contains(report_, "wrote " + strip + ": the page strip")) << report_;
  RgbImage image;
  std::string error;
  ASSERT_TRUE(ReadPng(strip, &image, &error)) << error;
  EXPECT_TRUE(Shows(image, Inverted(PatternColorOf(7, BottomRight))));
  EXPECT_TRUE(Shows(image, Plain(PatternColorOf(6, BottomRight))));
  EXPECT_FALSE(Shows(image, Plain(PatternColorOf(7, BottomRight))));
}

// Pages out of view are reached with the strip's scroll bar, also when the
// first page makes every cell wider than the strip; cells without width are
// reached with the keys. Each placement is the page asked for.
TEST_F(PlaceCli, ReachesEveryPageOfStripsWithOddCells) {
  const struct {
    const char* name;
    PdfPageSize first;
  } strips[] = {{"wider than the strip", {1584, 306}}, {"without width", {1, 2000}}};
  for (const auto& strip : strips) {
    std::vector<PdfPageSize> pages(5, {612, 792});
    pages[0] = strip.first;
    std::string pdf = MakePdf(std::string("odd-") + strip.name + ".pdf", PdfOptions{pages});
    const struct {
      std::vector<std::string> args;
      int page;  // from 1
    } cases[] = {{{"--page", "1", "--dpi", "96"}, 1}, {{"--page", "4"}, 4}, {{"--page", "5"}, 5}};
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(strip.name) + ", page " + std::to_string(c.page));
      ASSERT_EQ(Place(pdf, c.args), 0) << report_;
      EXPECT_TRUE(Contains(report_, "Selected Page: " + std::to_string(c.page) + " of 5"))
          << report_;
      RgbImage preview;
      std::string error;
      ASSERT_TRUE(ReadPng(Out() + "/preview.png", &preview, &error)) << error;
      PixelSize size = InfoSize(pages[c.page - 1], c.args.size() > 2 ? 1 : 0);
      EXPECT_EQ(preview.width, size.width);
      EXPECT_EQ(preview.height, size.height);
    }
  }
}

// The strip is saved whenever the dialog came, also when no page could be
// chosen in it; the output folder the run made keeps it.
TEST_F(PlaceCli, SavesTheStripWhenTheDialogIsCancelled) {
  std::string pdf = DistinctPagesPdf("three.pdf", 3);
  std::string strip = Out() + "/cancelled-strip.png";
  EXPECT_EQ(Place(pdf, {"--page", "4", "--thumbnails", strip}), 1) << report_;
  EXPECT_TRUE(Contains(report_, "wrote " + strip + ": the page strip")) << report_;
  RgbImage image;
  std::string error;
  EXPECT_TRUE(ReadPng(strip, &image, &error)) << error;
}

// The password comes from standard input and is never written out.
TEST_F(PlaceCli, TypesThePasswordFromStandardInput) {
  std::string locked = scratch_.Path("locked.pdf");
  QpdfEncrypt(DistinctPagesPdf("plain.pdf", 3), locked, "s3cr3t-word", "owner", true);
  const struct {
    const char* input;  // null: no --password-stdin
    int exitCode;
    const char* told;
  } cases[] = {
      {"s3cr3t-word\n", 0, "password dialog: password typed"},
      {"s3cr3t-word\r\n", 0, "password dialog: password typed"},
      {"s3cr3t-word", 0, "password dialog: password typed"},
      {"guess\n", 1, "message: That is not the correct password"},
      {"", 1, "message: That is not the correct password"},
      {nullptr, 1, "message: That is not the correct password"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input ? c.input : "no password given");
    std::vector<std::string> args = {"--page", "2"};
    if (c.input) args.push_back("--password-stdin");
    EXPECT_EQ(Place(locked, args, c.input ? c.input : ""), c.exitCode) << report_;
    EXPECT_TRUE(Contains(report_, c.told)) << report_;
    EXPECT_FALSE(Contains(report_, "s3cr3t")) << report_;
    if (c.exitCode == 0) {
      EXPECT_TRUE(Contains(report_, "Selected Page: 2 of 3")) << report_;
      EXPECT_TRUE(Contains(report_, "CmdImport: succeeded")) << report_;
    }
  }
}

TEST_F(PlaceCli, RefusesWhatItCannotDo) {
  std::string pdf = DistinctPagesPdf("three.pdf", 3);
  const struct {
    std::vector<std::string> args;
    int exitCode;
  } cases[] = {
      {{"--password", "secret"}, 2},
      {{"--dpi", "150"}, 2},
      {{"--page", "0"}, 2},
      {{"--page", "two"}, 2},
      {{"--page", "2", "--no-dialog"}, 2},
      {{"--no-dialog", "--password-stdin"}, 2},
      {{"--password-prompt", "--no-dialog"}, 2},
      {{"--password-stdin", "--password-prompt"}, 2},
      // The headless dialog shows on no screen to take a picture of.
      {{"--screenshot", "dialog.png"}, 2},
      {{"--screenshot", "dialog.png", "--no-dialog"}, 2},
      {{"--page", "4"}, 1},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += arg + " ";
    SCOPED_TRACE(line);
    EXPECT_EQ(Place(pdf, c.args), c.exitCode) << report_;
    EXPECT_FALSE(Contains(report_, "CmdImport")) << report_;
  }
}

}  // namespace
