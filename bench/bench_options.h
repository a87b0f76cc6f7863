// SPDX-License-Identifier: GPL-2.0-or-later
// What a run of the benchmark measures, from its command line.
#pragma once

#include <stdint.h>

#include <string>

struct BenchOptions {
  std::string folder;  // where the inputs and the peers' outputs are written
  int runs = 5;        // timed runs of each case, after one to warm up
  int32_t width = 6000;
  int32_t height = 4000;
  bool eps = true;
  bool pdf = true;
  bool previewOnly = false;    // of the PDF figures, only the preview raster's
  bool stripOnly = false;      // of the PDF figures, only the page list's
  bool largePageOnly = false;  // of the PDF figures, only the large page's
  bool placeOnly = false;      // of the PDF figures, only the place command's
  // pdftocairo built for i386 like the filters, when one is at hand: the EPS
  // output is compared with the same engine of the same build as well.
  std::string pdftocairo32;
  // The Windows build's filterhost.exe and the program that runs it (Wine),
  // for the place command's figures under Wine.
  std::string windowsFilterhost;
  std::string wine = "wine";
};
