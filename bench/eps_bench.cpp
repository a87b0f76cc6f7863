// SPDX-License-Identifier: GPL-2.0-or-later
#include "eps_bench.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eps_inputs.h"
#include "eps_runs.h"
#include "hex_decoder.h"
#include "host/input_file.h"
#include "memory_use.h"
#include "peer_program.h"
#include "table.h"

namespace {

// Times the filter's EPS import against a plain decoder, Ghostscript, xxd and a memcpy of the same
// file, and prints a table row per case, then kernel rates and targets. RunEpsBench opens the
// filter library, has the inputs written and passes each case through Measure, whose EpsFigures go
// to PrintRow at once and to PrintTargets after the last case. The runs inside this process share
// one buffer with the file's bytes, read before the timing starts, while the peers open the file
// by its path. Speed targets are judged only from timings whose ok is set.
struct EpsFigures {
  EpsCase c;
  Timing ours, plain, gs, xxd, copy;
  double peakOverHost = -1;  // bytes; negative when the kernel does not tell
};

// The page is also given the bounding box's size, so that Ghostscript draws
// the image at its own size whatever it makes of the header.
std::vector<std::string> GsCommand(const EpsCase& c) {
  // The box holds left, bottom, right and top in points, so the differences are the page's width
  // and height; 720 points at -r300 become 3000 pixels. The page is drawn in full but written to
  // /dev/null, which keeps the disk out of the time.
  return {"gs",
          "-q",
          "-dSAFER",
          "-dBATCH",
          "-dNOPAUSE",
          "-dEPSCrop",
          "-sDEVICE=ppmraw",
          "-r300",
          "-dDEVICEWIDTHPOINTS=" + std::to_string(c.box[2] - c.box[0]),
          "-dDEVICEHEIGHTPOINTS=" + std::to_string(c.box[3] - c.box[1]),
          "-dFIXEDMEDIA",
          "-sOutputFile=/dev/null",
          c.path};
}

std::vector<std::string> XxdCommand(const EpsCase& c) { return {"xxd", "-r", "-p", c.path}; }

double PeakOverHost(const FilterLibrary& pixplace, const EpsCase& c, std::vector<uint8_t>& file) {
  // The file's bytes are already resident here, so they are part of the starting level and not of
  // the import's figure.
  size_t before = ResidentBytes();
  if (!ResetPeakResident()) return -1;
  if (!ImportCountingRows(pixplace, c, file)) return -1;
  // Both sizes become double before the subtraction, as unsigned ones would wrap round if the peak
  // came out below the starting level.
  return double(PeakResidentBytes()) - double(before);
}

// A peer's run as a case, or none when it is not wanted or not installed.
Case PeerCase(bool wanted, const std::vector<std::string>& command) {
  if (!wanted || !HavePeer(command[0])) return {};
  // The lambda holds its own copy of the command, so the case does not depend on the caller's
  // vector staying alive.
  return [command] { return RunPeer(command); };
}

EpsFigures Measure(const FilterLibrary& pixplace, const EpsCase& c, int runs) {
  EpsFigures f{c, {}, {}, {}, {}, {}, -1};
  std::vector<uint8_t> file;
  std::string error;
  // A file that cannot be read leaves the timings empty and the peak at -1; its row is still
  // printed and the next case follows.
  if (!ReadFileBytes(c.path, kMaxInputFileSize, &file, &error)) {
    fprintf(stderr, "placebench: %s\n", error.c_str());
    return f;
  }
  // Taken before the timed runs: memory they left resident would raise the starting level and make
  // the import's share look smaller.
  f.peakOverHost = PeakOverHost(pixplace, c, file);
  // The limit: the file's bytes copied once, as fast as memory goes.
  std::vector<uint8_t> copy(file.size());
  // The order of this list fixes the indexes read below. A peer that is not to run is passed as an
  // empty Case and not left out, so the memcpy stays at index 4.
  std::vector<Timing> t =
      TimeInTurns(runs, {[&] { return ImportCountingRows(pixplace, c, file); },
                         [&] { return DecodePlainly(c, file); }, PeerCase(c.runPeers, GsCommand(c)),
                         PeerCase(c.runPeers, XxdCommand(c)),
                         [&] {
                           memcpy(copy.data(), file.data(), file.size());
                           // Reading the copy gives it a use, so that the compiler cannot drop the
                           // memcpy.
                           return copy.back() == file.back();
                         }});
  f.ours = t[0];
  f.plain = t[1];
  f.gs = t[2];
  f.xxd = t[3];
  f.copy = t[4];
  return f;
}

std::string Rate(const EpsFigures& f) {
  // Characters of hex text, not decoded bytes: 144,000,000 of them in a median of 0.05 s make 2.88
  // GB/s.
  return f.ours.ok ? Fixed(double(f.c.hexBytes) / f.ours.median / 1e9, 2) + " GB/s" : "-";
}

void PrintRow(const Table& table, const EpsFigures& f) {
  // The first three ratios divide the other program's time by the filter's, so above 1 the filter
  // is faster; the last divides the filter's time by the memcpy's.
  table.Row({f.c.name, Megabytes(double(f.c.hexBytes)), Seconds(f.ours), Rate(f), Seconds(f.plain),
             Ratio(f.plain, f.ours), Seconds(f.gs), Ratio(f.gs, f.ours), Seconds(f.xxd),
             Ratio(f.xxd, f.ours), Seconds(f.copy), Ratio(f.ours, f.copy),
             f.peakOverHost < 0 ? "-" : Megabytes(f.peakOverHost)});
}

// The bulk kernels alone over the 24-bit image data, rows of three-byte
// groups as the filter reads them.
void PrintKernelRates(const EpsCase& c, int runs) {
  std::vector<uint8_t> file;
  std::string error;
  size_t begin = 0;
  size_t end = 0;
  uint64_t rowBytes = 3ULL * uint64_t(c.width);
  if (!ReadFileBytes(c.path, kMaxInputFileSize, &file, &error) ||
      !FindHexData(file, rowBytes * uint64_t(c.height), &begin, &end))
    return;
  std::vector<uint8_t> row(rowBytes);
  auto rate = [&](const HexKernels& kernels) {
    Timing t = TimeRuns(runs, [&] {
      // Each run starts a new cursor at the first digit. The rows move it on and all decode into
      // the same row buffer.
      HexCursor cursor{file.data() + begin, file.data() + end};
      for (int32_t y = 0; y < c.height; ++y)
        if (!kernels.decodeReversed(&cursor, row.data(), uint32_t(c.width))) return false;
      return true;
    });
    return t.ok ? Fixed(double(end - begin) / t.median / 1e9, 2) + " GB/s" : "-";
  };
  // The SSSE3 and AVX2 getters return null where the processor lacks the instructions, hence the
  // test before each is dereferenced.
  printf("\nBulk hex kernels alone on \"%s\": scalar %s, SSSE3 %s, AVX2 %s.\n", c.name.c_str(),
         rate(ScalarHexKernels()).c_str(),
         Ssse3HexKernels() ? rate(*Ssse3HexKernels()).c_str() : "not on this processor",
         Avx2HexKernels() ? rate(*Avx2HexKernels()).c_str() : "not on this processor");
}

// Returns the first case whose name starts with the prefix. "24-bit, lines of 72" also starts the
// CR LF case's name, so the plain case has to come earlier in the list.
const EpsFigures* Find(const std::vector<EpsFigures>& all, const std::string& prefix) {
  for (const EpsFigures& f : all)
    if (f.c.name.rfind(prefix, 0) == 0) return &f;
  return nullptr;
}

void PrintTarget(const std::string& text, bool met) {
  printf("- %s: %s\n", text.c_str(), Verdict(met).c_str());
}

// Divides by the median without a test; callers check ours.ok first.
double RateOf(const EpsFigures& f) { return double(f.c.hexBytes) / f.ours.median / 1e9; }

// A case's rate of hex text against its floor in GB/s.
void PrintRateTarget(const EpsFigures* f, double floor) {
  if (!f || !f->ours.ok) return;
  PrintTarget(f->c.name + ": " + Fixed(RateOf(*f), 2) + " GB/s of hex text (at least " +
                  Fixed(floor, 1) + ")",
              RateOf(*f) >= floor);
}

void PrintTargets(const std::vector<EpsFigures>& all) {
  // This case is the gate for the whole list: without a good import of it no target is printed.
  const EpsFigures* lines = Find(all, "24-bit, lines of 72");
  if (!lines || !lines->ours.ok) return;
  printf("\nTargets:\n");
  if (lines->gs.ok)
    PrintTarget("24-bit, lines of 72: " + Ratio(lines->gs, lines->ours) +
                    " faster than Ghostscript (at least 12x)",
                lines->gs.median >= 12 * lines->ours.median);
  const struct {
    const char* prefix;
    double floor;
  } floors[] = {{"24-bit, lines of 72", 3.3},
                {"24-bit, lines of 255", 3.0},
                {"24-bit, lines of 72, CR LF", 3.0},
                {"24-bit, a space", 2.5},
                {"8-bit grey", 2.5},
                {"1-bit", 2.5},
                {"32-bit, four planes", 2.2}};
  for (const auto& floor : floors) PrintRateTarget(Find(all, floor.prefix), floor.floor);
  // Holds the smallest lead over the plain decoder, from a start above real ratios. Leads of 3.0
  // and 1.2 leave 1.2, so one case below 1 misses the target.
  double slowest = 1e9;
  for (const EpsFigures& f : all)
    if (f.ours.ok && f.plain.ok) slowest = std::min(slowest, f.plain.median / f.ours.median);
  PrintTarget("the plain decoder is at least " + Fixed(slowest, 2) +
                  "x slower on every case (never faster than the filter)",
              slowest >= 1);
  // Starting from 0 keeps the -1 of a case without a peak figure out of the maximum.
  double peak = 0;
  for (const EpsFigures& f : all) peak = std::max(peak, f.peakOverHost);
  PrintTarget("import peak over the host's own at most " + Megabytes(peak) + " (a few MB)",
              peak <= 8e6);
}

}  // namespace

bool RunEpsBench(const BenchOptions& options) {
  FilterLibrary pixplace;
  if (!pixplace.Open(PIXPLACE_PATH)) {
    fprintf(stderr, "placebench: %s\n", pixplace.Error().c_str());
    return false;
  }
  std::string error;
  std::vector<EpsCase> cases = WriteEpsCases(options.folder, options.width, options.height, &error);
  if (cases.empty()) {
    fprintf(stderr, "placebench: %s\n", error.c_str());
    return false;
  }
  printf("## EPS import, %d x %d, medians of %d runs\n\n", options.width, options.height,
         options.runs);
  Table table({"case", "hex text", "pixplace", "rate", "plain decoder", "plain/pixplace", "gs",
               "gs/pixplace", "xxd -r -p", "xxd/pixplace", "memcpy of the file", "pixplace/memcpy",
               "import peak over host"});
  std::vector<EpsFigures> all;
  for (const EpsCase& c : cases) {
    all.push_back(Measure(pixplace, c, options.runs));
    PrintRow(table, all.back());
  }
  // The kernels are run on three-byte groups, so the first case has to be a 24-bit one.
  PrintKernelRates(cases.front(), options.runs);
  PrintTargets(all);
  printf("\nCommands: `%s`; `%s`.\n", CommandText(GsCommand(cases.front())).c_str(),
         CommandText(XxdCommand(cases.front())).c_str());
  return true;
}
