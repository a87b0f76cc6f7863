// SPDX-License-Identifier: GPL-2.0-or-later
// Ghostscript's pictures of files of mkeps beside what filterhost imports
// from them.
#include <gtest/gtest.h>

#include <sstream>

#include "file_text.h"
#include "host/rgb_image.h"
#include "program_run.h"
#include "temp_folder.h"

namespace {

int ExitCode(const std::string& program, const std::vector<std::string>& args) {
  return RunProgram(program, args).exitCode;
}

// A binary PPM as Ghostscript writes it: "P6", a comment line, width,
// height, 255, one blank, the pixels.
bool ReadPpm(const std::string& path, RgbImage* image) {
  std::istringstream in(ReadFileText(path));
  std::string magic, comment;
  int maximum = 0;
  in >> magic >> std::ws;
  if (in.peek() == '#') std::getline(in, comment);
  in >> image->width >> image->height >> maximum;
  in.get();
  if (!in || magic != "P6" || maximum != 255 || image->width < 1 || image->height < 1) return false;
  image->pixels.resize(size_t(image->width) * image->height * 3);
  in.read(reinterpret_cast<char*>(image->pixels.data()), std::streamsize(image->pixels.size()));
  return bool(in);
}

// Pixels of the filter's image that differ from Ghostscript's picture of the
// file, which has one point (one pixel at 72 DPI) of the box around it.
int DifferingPixels(const RgbImage& filter, const RgbImage& ghostscript) {
  if (ghostscript.width != filter.width + 2 || ghostscript.height != filter.height + 2) return -1;
  int differing = 0;
  for (int y = 0; y < filter.height; ++y)
    for (int x = 0; x < filter.width; ++x) {
      const uint8_t* a = &filter.pixels[size_t(y * filter.width + x) * 3];
      const uint8_t* b = &ghostscript.pixels[size_t((y + 1) * ghostscript.width + x + 1) * 3];
      differing += a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
    }
  return differing;
}

// Ghostscript draws a file of mkeps as the filter delivers it, in every
// layout: files with a block store their rows bottom first, as the filter
// numbers them, and their image matrix draws them upright; a bounding box
// elsewhere on the page has the image inside it.
TEST(FilterhostEps, GhostscriptDrawsWhatTheFilterDelivers) {
  TempFolder folder;
  const std::string dir = folder.Folder();
  for (const char* layout : {"endpagesetup", "note", "imagedata"})
    for (const char* depth : {"1", "8", "24"})
      for (const std::vector<std::string>& extra : std::vector<std::vector<std::string>>{
               {}, {"--block", "A1B2C3"}, {"--bbox", "100,200,125,219"}}) {
        std::string name = std::string(layout) + ", depth " + depth;
        for (const std::string& arg : extra) name += " " + arg;
        std::vector<std::string> args = {"--pattern", "23x17", "--dpi",   "72",
                                         "--layout",  layout,  "--depth", depth};
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), {"-o", dir + "/x.eps"});
        ASSERT_EQ(ExitCode(MKEPS_PATH, args), 0) << name;
        ASSERT_EQ(ExitCode("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop",
                                  "-sDEVICE=ppmraw", "-r72", "-o", dir + "/x.ppm", dir + "/x.eps"}),
                  0)
            << name;
        ASSERT_EQ(ExitCode(FILTERHOST_PATH, {"import", dir + "/x.eps", "-o", dir + "/x.png"}), 0)
            << name;
        RgbImage filter, ghostscript;
        std::string error;
        ASSERT_TRUE(ReadPng(dir + "/x.png", &filter, &error)) << error;
        ASSERT_TRUE(ReadPpm(dir + "/x.ppm", &ghostscript)) << name;
        EXPECT_EQ(DifferingPixels(filter, ghostscript), 0) << name;
      }
}

}  // namespace
