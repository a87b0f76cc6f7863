// SPDX-License-Identifier: GPL-2.0-or-later
#include "pdf_bench.h"

#include <stdio.h>

#include <string>
#include <vector>

#include "memory_use.h"
#include "pdf_inputs.h"
#include "pdf_runs.h"
#include "place_command.h"
#include "peer_program.h"
#include "table.h"

namespace {

constexpr int kDpi[] = {72, 300};
// An index for ChooseResolution, not a resolution in dpi.
constexpr int kResolutionIndex300 = 3;

struct Page {
  std::string name;
  std::string path;
};

// Cuts off the fraction: 595 points at 300 dpi are 2479.17 and give 2479 pixels.
int32_t PixelsAt(double points, int dpi) { return int32_t(points * dpi / 72); }

// A peer's run as a case, or none when the peer is not installed.
Case PeerCase(const std::vector<std::string>& command) {
  // The name is empty when no i386 pdftocairo was given on the command line, and is then not
  // looked up.
  if (command[0].empty() || !HavePeer(command[0])) return {};
  // The command is copied into the lambda, because several callers pass a temporary.
  return [command] { return RunPeer(command); };
}

std::vector<std::string> PdftocairoTiff(const Page& page, int dpi, const std::string& folder) {
  // No compression, so that its cost stays out of the drawing time. With -singlefile the name gets
  // an extension but no page number.
  return {"pdftocairo",
          "-tiff",
          "-tiffcompression",
          "none",
          "-r",
          std::to_string(dpi),
          "-f",
          "1",
          "-l",
          "1",
          "-singlefile",
          page.path,
          folder + "/pdftocairo"};
}

std::vector<std::string> MutoolDraw(const Page& page, int dpi, const std::string& folder) {
  return {"mutool",  "draw", "-q", "-r", std::to_string(dpi), "-o", folder + "/mutool.ppm",
          page.path, "1"};
}

std::vector<std::string> PdftocairoEps(const std::string& program, const Page& page,
                                       const std::string& output) {
  // The output path must stay last, because MeasureEps takes it from there with back() to read the
  // file's size.
  return {program, "-eps", "-f", "1", "-l", "1", page.path, output};
}

// A photograph's preview, which draws the image scaled down: the Flate one
// at most half the bare render's time, the JPEG one, decoded at a reduced
// size, within 1.5x of mutool at the same resolution.
void PhotoTargets(const Page& page, int dpi, const Timing& ours, const Timing& bare,
                  const Timing& mutool, std::vector<std::string>* targets) {
  std::string name = page.name + " at " + std::to_string(dpi) + " dpi: preview ";
  if (page.name == "large photo" && ours.ok && bare.ok) {
    bool met = ours.median <= 0.5 * bare.median;
    targets->push_back(name + Ratio(ours, bare) +
                       " of the bare render (at most 0.50x): " + Verdict(met));
  }
  if (page.name == "large JPEG photo" && ours.ok && mutool.ok) {
    bool met = ours.median <= 1.5 * mutool.median;
    targets->push_back(name + Ratio(ours, mutool) +
                       " of mutool draw (at most 1.5x): " + Verdict(met));
  }
}

// The preview raster against the engine drawing the same page at the same
// size, and against the peers drawing it at the same resolution.
void MeasureRasters(PagePlacer* placer, const std::vector<Page>& pages, const BenchOptions& o,
                    std::vector<std::string>* targets) {
  printf("\n### Preview raster, medians of %d runs\n\n", o.runs);
  Table table({"page", "dpi", "pixels", "pageplace preview", "bare poppler + cairo",
               "pageplace/bare", "pdftocairo -tiff", "mutool draw"});
  for (const Page& page : pages) {
    for (int dpi : kDpi) {
      int32_t w = PixelsAt(kA4Width, dpi);
      int32_t h = PixelsAt(kA4Height, dpi);
      std::vector<Timing> t = TimeInTurns(o.runs, {[&] { return placer->Preview(page.path, w, h); },
                                                   [&] { return BareRender(page.path, 0, w, h); },
                                                   PeerCase(PdftocairoTiff(page, dpi, o.folder)),
                                                   PeerCase(MutoolDraw(page, dpi, o.folder))});
      const Timing &ours = t[0], &bare = t[1], &cairo = t[2], &mutool = t[3];
      table.Row({page.name, std::to_string(dpi), std::to_string(w) + " x " + std::to_string(h),
                 Seconds(ours), Seconds(bare), Ratio(ours, bare), Seconds(cairo), Seconds(mutool)});
      if (ours.ok && bare.ok) {
        bool met = ours.median <= 1.15 * bare.median;
        targets->push_back(page.name + " at " + std::to_string(dpi) + " dpi: preview " +
                           Ratio(ours, bare) +
                           " of the bare render (at most 1.15x): " + Verdict(met));
      }
      PhotoTargets(page, dpi, ours, bare, mutool, targets);
    }
  }
}

std::vector<std::string> PdftocairoEpsAt300(const Page& page, const std::string& folder) {
  // As in PdftocairoEps, the output path comes last for back().
  return {"pdftocairo", "-eps", "-r", "300",     "-f",
          "1",          "-l",   "1",  page.path, folder + "/pdftocairo_300.eps"};
}

struct EpsTiming {
  Timing time;
  size_t bytes = 0;
};

EpsTiming WithSize(const Timing& time, const std::string& path) {
  // After a failed run the size is 0 and the file is not looked at, since one from an earlier page
  // may still lie under the same name.
  return {time, time.ok ? FileSize(path) : 0};
}

// Time and size of ours against another's, and whether they are within
// the limits.
std::string Against(const Timing& ours, size_t ourBytes, const EpsTiming& other) {
  // A size of 0 also gives a dash, which keeps the division below from dividing by zero.
  if (!ours.ok || !other.time.ok || !other.bytes) return "-";
  // The time ratio comes first, then the size: 3 MB of ours against 2 MB is "1.50x".
  return Ratio(ours, other.time) + ", " + Fixed(double(ourBytes) / double(other.bytes), 2) + "x";
}

// The whole placement at 72 dpi (the preview raster, then the page as EPS);
// the EPS part is the placement less the preview. Against pdftocairo -eps as
// it comes, which like the PDF library draws what PostScript cannot show
// (transparency) at 150 dpi; with -r 300, a finer peer; and against the same
// engine called bare in this process at 150 dpi. When a 32-bit pdftocairo
// is at hand, against it too: the same engine in the same build as ours.
void MeasureEps(PagePlacer* placer, const std::vector<Page>& pages, const BenchOptions& o,
                std::vector<std::string>* targets) {
  printf("\n### Placement with EPS output at 72 dpi, medians of %d runs\n\n", o.runs);
  printf("Each comparison gives time, size of pageplace's EPS against the other's.\n\n");
  Table table({"page", "pageplace import", "of it preview", "of it EPS", "EPS size",
               "pdftocairo -eps", "vs it", "pdftocairo -eps -r 300", "vs it",
               "bare poppler + cairo EPS", "vs it", "pdftocairo -eps, i386", "vs it"});
  for (const Page& page : pages) {
    size_t epsBytes = 0;
    int32_t w = PixelsAt(kA4Width, 72);
    int32_t h = PixelsAt(kA4Height, 72);
    std::vector<std::string> cairo =
        PdftocairoEps("pdftocairo", page, o.folder + "/pdftocairo.eps");
    std::vector<std::string> cairo32 =
        PdftocairoEps(o.pdftocairo32, page, o.folder + "/pdftocairo32.eps");
    std::vector<std::string> cairo300 = PdftocairoEpsAt300(page, o.folder);
    std::string barePath = o.folder + "/bare.eps";
    std::vector<Timing> t =
        TimeInTurns(o.runs, {[&] { return placer->Place(page.path, &epsBytes); },
                             [&] { return placer->Preview(page.path, w, h); }, PeerCase(cairo),
                             PeerCase(cairo300), [&] { return BareEps(page.path, barePath); },
                             PeerCase(cairo32)});
    const Timing &place = t[0], &preview = t[1];
    Timing eps = {place.ok && preview.ok, place.median - preview.median};
    EpsTiming peer = WithSize(t[2], cairo.back());
    EpsTiming peer300 = WithSize(t[3], cairo300.back());
    EpsTiming bare = WithSize(t[4], barePath);
    EpsTiming peer32 = WithSize(t[5], cairo32.back());
    table.Row({page.name, Seconds(place), Seconds(preview), Seconds(eps),
               Megabytes(double(epsBytes)), Seconds(peer.time), Against(eps, epsBytes, peer),
               Seconds(peer300.time), Against(eps, epsBytes, peer300), Seconds(bare.time),
               Against(eps, epsBytes, bare), Seconds(peer32.time), Against(eps, epsBytes, peer32)});
    if (eps.ok && peer.time.ok && peer.bytes) {
      double sizeRatio = double(epsBytes) / double(peer.bytes);
      bool met = eps.median <= 1.2 * peer.time.median && sizeRatio <= 1.1;
      targets->push_back(page.name + ": EPS " + Ratio(eps, peer.time) +
                         " the time (at most 1.2x) and " + Fixed(sizeRatio, 2) +
                         "x the size (at most 1.1x) of pdftocairo -eps: " + Verdict(met));
    }
    if (eps.ok && peer32.time.ok)
      targets->push_back(page.name + ": EPS " + Ratio(eps, peer32.time) +
                         " the time of pdftocairo -eps built for i386 like pageplace");
  }
}

// The host's whole flow at 300 dpi: the dialog's choice, then the import.
void MeasurePlacementAt300(PagePlacer* placer, const std::vector<Page>& pages,
                           const BenchOptions& o) {
  printf("\n### Placement at 300 dpi (preview raster and EPS), medians of %d runs\n\n", o.runs);
  Table table({"page", "pageplace import", "EPS size"});
  for (const Page& page : pages) {
    size_t epsBytes = 0;
    Timing place = {};
    // The resolution is chosen once, outside the timed runs. If that fails, the row is still
    // printed, with an empty timing and a size of 0.
    if (placer->ChooseResolution(page.path, kResolutionIndex300))
      place = TimeRuns(o.runs, [&] { return placer->Place(page.path, &epsBytes); });
    table.Row({page.name, Seconds(place), Megabytes(double(epsBytes))});
  }
}

// A page too large to draw on one surface beside its raster, drawn at 72
// dpi: the preview's time, and the most it holds over the host's own.
void MeasureLargePage(PagePlacer* placer, const BenchOptions& o) {
  const int side = kLargePageSide;
  const std::string path = o.folder + "/large_page.pdf";
  printf("\n### A page of %d x %d points at 72 dpi, medians of %d runs\n\n", side, side, o.runs);
  Table table({"raster", "pageplace preview", "bare poppler + cairo", "pageplace/bare",
               "preview peak over host"});
  if (!WriteLargeArtPdf(path, side)) {
    fprintf(stderr, "placebench: cannot write %s\n", path.c_str());
    return;
  }
  std::vector<Timing> t = TimeInTurns(o.runs, {[&] { return placer->Preview(path, side, side); },
                                               [&] { return BareRender(path, 0, side, side); }});
  double peak = -1;
  if (ResetPeakResident()) {
    const size_t before = ResidentBytes();
    if (placer->Preview(path, side, side)) peak = double(PeakResidentBytes()) - double(before);
  }
  const double rowBytes = double((3 * side + 3) & ~3);
  table.Row({Megabytes(rowBytes * side), Seconds(t[0]), Seconds(t[1]), Ratio(t[0], t[1]),
             peak < 0 ? "-" : Megabytes(peak)});
}

struct StripDocument {
  int pages;
  std::string path;
};

// Each document paged through in its own turns with the bare draws of its
// pages; the draws of the dialog are counted by the library's test control.
void MeasureStrip(PagePlacer* placer, const std::vector<StripDocument>& documents,
                  const BenchOptions& o) {
  printf("\n### Page list of the import dialog, paged through, medians of %d runs\n\n", o.runs);
  Table table(
      {"pages", "cell", "dialog run", "page draws", "per draw", "bare per page", "per draw/bare"});
  for (const StripDocument& document : documents) {
    StripBrowse browse;
    // The dialog's warm-up run tells the cell size the bare draws use.
    std::vector<Timing> t = TimeInTurns(
        o.runs,
        {[&] { return placer->BrowseStrip(document.path, &browse); },
         [&] { return BareRenderAll(document.path, browse.cellWidth, browse.cellHeight); }});
    const Timing &dialog = t[0], &bare = t[1];
    Timing perDraw = {dialog.ok, dialog.median / (browse.draws ? browse.draws : 1)};
    Timing barePerPage = {bare.ok, bare.median / document.pages};
    table.Row({std::to_string(document.pages),
               std::to_string(browse.cellWidth) + " x " + std::to_string(browse.cellHeight),
               Seconds(dialog), std::to_string(browse.draws), Seconds(perDraw),
               Seconds(barePerPage), Ratio(perDraw, barePerPage)});
  }
}

// The documents of the page list, written into the folder.
bool WriteStripDocuments(const std::string& folder, std::vector<StripDocument>* documents) {
  for (int pages : kStripPages) {
    documents->push_back({pages, folder + "/pages_" + std::to_string(pages) + ".pdf"});
    if (!WriteTextAndArtPdf(documents->back().path, pages, false)) return false;
  }
  return true;
}

bool OpenPlacer(PagePlacer* placer) {
  std::string error;
  if (placer->Open(&error)) return true;
  fprintf(stderr, "placebench: %s\n", error.c_str());
  return false;
}

// The page list or the large page alone.
bool RunStripOrLargePage(const BenchOptions& options) {
  std::vector<StripDocument> documents;
  if (options.stripOnly && !WriteStripDocuments(options.folder, &documents)) {
    fprintf(stderr, "placebench: cannot write the PDF inputs into %s\n", options.folder.c_str());
    return false;
  }
  PagePlacer placer;
  if (!OpenPlacer(&placer)) return false;
  printf("\n## PDF placement\n");
  if (options.stripOnly) MeasureStrip(&placer, documents, options);
  if (options.largePageOnly) MeasureLargePage(&placer, options);
  return true;
}

// The place command alone, on the photo page, with its targets.
bool RunPlaceCommand(const BenchOptions& options) {
  const std::string photo = options.folder + "/photo.pdf";
  if (!WritePhotoPdf(photo, 3000, 4000)) {
    fprintf(stderr, "placebench: cannot write the PDF inputs into %s\n", options.folder.c_str());
    return false;
  }
  printf("\n## PDF placement\n");
  std::vector<std::string> targets;
  MeasurePlaceCommand("large photo", photo, options, &targets);
  printf("\nTargets:\n");
  for (const std::string& target : targets) printf("- %s\n", target.c_str());
  return true;
}

}  // namespace

bool RunPdfBench(const BenchOptions& options) {
  if (options.stripOnly || options.largePageOnly) return RunStripOrLargePage(options);
  if (options.placeOnly) return RunPlaceCommand(options);
  std::vector<Page> pages = {{"text and vector art", options.folder + "/text_art.pdf"},
                             {"text and translucent art", options.folder + "/translucent.pdf"},
                             {"large photo", options.folder + "/photo.pdf"},
                             {"large JPEG photo", options.folder + "/photo_jpeg.pdf"},
                             {"24-megapixel photo", options.folder + "/photo24.pdf"}};
  std::vector<StripDocument> strips;
  if (!WriteTextAndArtPdf(pages[0].path, 1, false) || !WriteTextAndArtPdf(pages[1].path, 1, true) ||
      !WritePhotoPdf(pages[2].path, 3000, 4000) ||
      !WritePhotoPdf(pages[3].path, 3000, 4000, true) ||
      !WritePhotoPdf(pages[4].path, 4000, 6000) || !WriteStripDocuments(options.folder, &strips)) {
    fprintf(stderr, "placebench: cannot write the PDF inputs into %s\n", options.folder.c_str());
    return false;
  }
  PagePlacer placer;
  if (!OpenPlacer(&placer)) return false;
  printf("\n## PDF placement, A4 pages\n");
  std::vector<std::string> targets;
  MeasureRasters(&placer, pages, options, &targets);
  if (!options.previewOnly) {
    MeasureEps(&placer, pages, options, &targets);
    MeasurePlacementAt300(&placer, pages, options);
    MeasureStrip(&placer, strips, options);
    MeasureLargePage(&placer, options);
    MeasurePlaceCommand("large photo", pages[2].path, options, &targets);
  }
  printf("\nTargets:\n");
  for (const std::string& target : targets) printf("- %s\n", target.c_str());
  printf("\nCommands: `%s`; `%s`; `%s`; `%s`.\n",
         CommandText(PdftocairoTiff(pages[0], 300, options.folder)).c_str(),
         CommandText(MutoolDraw(pages[0], 300, options.folder)).c_str(),
         CommandText(PdftocairoEps("pdftocairo", pages[0], options.folder + "/pdftocairo.eps"))
             .c_str(),
         CommandText(PdftocairoEpsAt300(pages[0], options.folder)).c_str());
  return true;
}
