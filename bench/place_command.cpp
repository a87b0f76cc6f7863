// SPDX-License-Identifier: GPL-2.0-or-later
#include "place_command.h"

#include <cairo.h>
#include <stdio.h>
#include <stdlib.h>

#include "pdf_runs.h"
#include "peer_program.h"
#include "table.h"
#include "timing.h"

namespace {

// The mean difference of the channels of two PNG files of one size, from 0
// to 255; negative when either cannot be read or their sizes differ.
double MeanDifference(const std::string& a, const std::string& b) {
  cairo_surface_t* first = cairo_image_surface_create_from_png(a.c_str());
  cairo_surface_t* second = cairo_image_surface_create_from_png(b.c_str());
  double mean = -1;
  // A failed read still yields a surface object, one with an error status, so asking for its size
  // and destroying it below are both valid.
  int width = cairo_image_surface_get_width(first), height = cairo_image_surface_get_height(first);
  if (cairo_surface_status(first) == CAIRO_STATUS_SUCCESS &&
      cairo_surface_status(second) == CAIRO_STATUS_SUCCESS && width > 0 && height > 0 &&
      width == cairo_image_surface_get_width(second) &&
      height == cairo_image_surface_get_height(second)) {
    double sum = 0;
    for (int y = 0; y < height; ++y) {
      auto* p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(first) +
                                                  y * cairo_image_surface_get_stride(first));
      auto* q = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(second) +
                                                  y * cairo_image_surface_get_stride(second));
      for (int x = 0; x < width; ++x) {
        // The shifts pick the three colour bytes and leave out the top one. For 0x102030 against
        // 0x0F2233 the differences are 3, 2 and 1, so a single such pixel gives a mean of 6 / 3 =
        // 2.
        for (int shift : {0, 8, 16})
          sum += abs(int(p[x] >> shift & 255) - int(q[x] >> shift & 255));
      }
    }
    // The leading 3.0 makes the whole product a double, so large images do not overflow an int.
    mean = sum / (3.0 * width * height);
  }
  cairo_surface_destroy(first);
  cairo_surface_destroy(second);
  return mean;
}

// The program may be several words, such as wine followed by an executable, so the arguments are
// appended to all of them.
std::vector<std::string> Place(const std::vector<std::string>& program, const std::string& pdf,
                               const std::string& folder) {
  std::vector<std::string> argv = program;
  argv.insert(argv.end(), {"place", pdf, "-o", folder});
  return argv;
}

}  // namespace

// Times the three commands in turns, then compares a rendering of the EPS with the preview, prints
// one row and appends the targets. A target is added only when its figures exist, so an absent
// program leaves out a line instead of counting as not met.
void MeasurePlaceCommand(const std::string& name, const std::string& pdf, const BenchOptions& o,
                         std::vector<std::string>* targets) {
  printf("\n### filterhost place of the %s page, medians of %d runs\n\n", name.c_str(), o.runs);
  // Each command writes to a place of its own, so none overwrites a file that is measured or
  // compared later.
  const std::string ours = o.folder + "/place";
  const std::string windows = o.folder + "/place_windows";
  const std::string peerEps = o.folder + "/place_pdftocairo.eps";
  std::vector<std::string> wine;
  if (!o.windowsFilterhost.empty()) wine = {o.wine, o.windowsFilterhost};
  const std::vector<std::string> peer = {"pdftocairo", "-eps", "-f", "1", "-l", "1", pdf, peerEps};
  // Without a Windows build the third case is an empty function, which TimeInTurns treats as
  // failed; its cells then show "-".
  std::vector<Timing> t = TimeInTurns(
      o.runs, {[&] { return RunPeer(Place({FILTERHOST_PATH}, pdf, ours)); },
               [&] { return HavePeer("pdftocairo") && RunPeer(peer); },
               wine.empty() ? Case{} : [&] { return RunPeer(Place(wine, pdf, windows)); }});
  // Results come back in the order of the cases above, so the two lists must change together.
  const Timing &onLinux = t[0], &pdftocairo = t[1], &underWine = t[2];
  const std::string eps = ours + "/page.eps";
  // Ghostscript's picture of the EPS at 72 dpi, the preview's resolution.
  const std::string picture = o.folder + "/place_gs.png";
  // Runs after the timing because it reads the page.eps that the timed command left in its folder.
  const bool drawn = RunPeer({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop",
                              "-sDEVICE=png16m", "-r72", "-dTextAlphaBits=4",
                              "-dGraphicsAlphaBits=4", "-sOutputFile=" + picture, eps});
  const double difference = drawn ? MeanDifference(picture, ours + "/preview.png") : -1;
  Table table({"filterhost place", "EPS size", "pdftocairo -eps", "EPS size", "place/pdftocairo",
               "Ghostscript's EPS vs preview", "filterhost.exe place under Wine", "Wine/Linux"});
  // The eight cells follow the order of the eight headings.
  table.Row({Seconds(onLinux), Megabytes(double(FileSize(eps))), Seconds(pdftocairo),
             Megabytes(double(FileSize(peerEps))), Ratio(onLinux, pdftocairo),
             difference < 0 ? "-" : Fixed(difference, 2) + " of 255", Seconds(underWine),
             Ratio(underWine, onLinux)});
  if (onLinux.ok && pdftocairo.ok) {
    // Compares the medians themselves, not the rounded text: 0.304 s against 1.000 s prints as
    // 0.30x and is still not met.
    const bool met = onLinux.median <= 0.3 * pdftocairo.median;
    targets->push_back(name + ": filterhost place " + Ratio(onLinux, pdftocairo) +
                       " the time of pdftocairo -eps (at most 0.3x): " + Verdict(met));
  }
  if (difference >= 0) {
    targets->push_back(
        name + ": Ghostscript's picture of the EPS " + Fixed(difference, 2) +
        " of 255 from the preview on average (at most 8): " + Verdict(difference <= 8));
  }
  if (onLinux.ok && underWine.ok) {
    const bool met = underWine.median <= 1.5 * onLinux.median;
    targets->push_back(name + ": filterhost.exe place under Wine " + Ratio(underWine, onLinux) +
                       " the time on Linux (at most 1.5x): " + Verdict(met));
  }
}
