// SPDX-License-Identifier: GPL-2.0-or-later
// placebench: times both filters against peer programs on inputs it makes
// itself, and prints medians and ratios as Markdown tables.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "bench_options.h"
#include "eps_bench.h"
#include "pdf_bench.h"

namespace {

// Turns the command line into BenchOptions, prints the machine the figures come from and runs the
// EPS half, the PDF half or both. When ParseOptions refuses the arguments, main prints this text
// and exits with 2; otherwise the exit code is 0, or 1 when a half that ran returned false.
const char kUsage[] =
    "usage: placebench FOLDER [--runs N] [--size WxH]\n"
    "                  [--eps-only | --pdf-only | --preview-only | --strip-only |\n"
    "                   --large-page-only | --place-only]\n"
    "                  [--pdftocairo-i386 PROGRAM] [--windows-filterhost EXE [--wine PROGRAM]]\n"
    "  FOLDER      where the inputs and the peers' outputs are written\n"
    "  --runs N    timed runs of each case after one to warm up (default 5)\n"
    "  --size WxH  size of the EPS images (default 6000x4000)\n"
    "  --preview-only  of the PDF figures, only the preview rasters\n"
    "  --strip-only    of the PDF figures, only the dialog's page list\n"
    "  --large-page-only  of the PDF figures, only the page too large for one surface\n"
    "  --place-only    of the PDF figures, only filterhost place of the photo page\n"
    "  --pdftocairo-i386 PROGRAM  a 32-bit pdftocairo to compare the EPS output with too\n"
    "  --windows-filterhost EXE  the Windows filterhost.exe to time the place command with\n"
    "  --wine PROGRAM  what runs it (default wine)\n";

bool ParseOptions(int argc, char** argv, BenchOptions* options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // An option that lacks its value fails this test, matches no later branch and ends in the
    // final else, which refuses the command line.
    if (arg == "--runs" && i + 1 < argc) {
      // Text that is no number becomes 0, which the check at the end refuses.
      options->runs = atoi(argv[++i]);
    } else if (arg == "--size" && i + 1 < argc) {
      // Both numbers are needed: "6000x4000" reads two, "6000" only one and is refused.
      if (sscanf(argv[++i], "%dx%d", &options->width, &options->height) != 2) return false;
    } else if (arg == "--pdftocairo-i386" && i + 1 < argc) {
      options->pdftocairo32 = argv[++i];
    } else if (arg == "--windows-filterhost" && i + 1 < argc) {
      options->windowsFilterhost = argv[++i];
    } else if (arg == "--wine" && i + 1 < argc) {
      options->wine = argv[++i];
    } else if (arg == "--eps-only") {
      options->pdf = false;
    } else if (arg == "--pdf-only") {
      options->eps = false;
    } else if (arg == "--preview-only") {
      options->eps = false;
      options->previewOnly = true;
    } else if (arg == "--strip-only") {
      options->eps = false;
      options->stripOnly = true;
    } else if (arg == "--large-page-only") {
      options->eps = false;
      options->largePageOnly = true;
    } else if (arg == "--place-only") {
      options->eps = false;
      options->placeOnly = true;
    } else if (arg[0] != '-' && options->folder.empty()) {
      // The first word without a dash is the folder; a second one finds it set and is refused.
      options->folder = arg;
    } else {
      return false;
    }
  }
  // Sides must exceed 3 because the EPS cases use a quarter of each: 4 / 4 leaves one pixel, 3 / 4
  // none.
  return !options->folder.empty() && options->runs > 0 && options->width > 3 && options->height > 3;
}

std::string ProcessorName() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line))
    if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
  return "unknown processor";
}

}  // namespace

int main(int argc, char** argv) {
  BenchOptions options;
  if (!ParseOptions(argc, argv, &options)) {
    fputs(kUsage, stderr);
    return 2;
  }
  printf("Machine: %s, %ld processors online; a 32-bit build.\n\n", ProcessorName().c_str(),
         sysconf(_SC_NPROCESSORS_ONLN));
  bool ok = true;
  // The call stands before "&& ok", so a failed EPS half does not keep the PDF half from running.
  if (options.eps) ok = RunEpsBench(options) && ok;
  if (options.pdf) ok = RunPdfBench(options) && ok;
  return ok ? 0 : 1;
}
