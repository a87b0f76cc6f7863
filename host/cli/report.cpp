// SPDX-License-Identifier: GPL-2.0-or-later
#include "report.h"

#include "filter_api/filter_record.h"

namespace {

// Also the number of inches in a kilometre (1000 / 0.0254), so dividing dots per kilometre by it
// gives dots per inch: 2834646 becomes 72.00.
constexpr double kDotsPerKilometrePerInch = 39370.07874015748;

void PrintResolution(FILE* out, const char* name, int32_t value) {
  fprintf(out, "%s: %d (%.2f DPI)\n", name, value, DotsPerInch(value));
}

}  // namespace

// Zero is answered before the name lookup, so it prints bare. A status without a name keeps its
// number, so that it can still be looked up.
std::string FormatStatus(int32_t status) {
  if (status == 0) return "0";
  const char* name = FilterStatusName(status);
  if (!name) return std::to_string(status) + " (no name)";
  return std::string(name) + " (" + std::to_string(status) + ")";
}

double DotsPerInch(int32_t dotsPerKilometre) { return dotsPerKilometre / kDotsPerKilometrePerInch; }

// Result and status are printed separately because they can disagree: a command may fail and leave
// the status at 0.
void PrintCommandResult(FILE* out, const char* command, int result, const FilterRecord& record) {
  fprintf(out, "%s: %s\n", command, result ? "succeeded" : "failed");
  fprintf(out, "status: %s\n", FormatStatus(record.status).c_str());
}

void PrintInfoAnswer(FILE* out, const FilterRecord& record) {
  fprintf(out, "width: %d\n", record.width);
  fprintf(out, "height: %d\n", record.height);
  fprintf(out, "bitsPerPixel: %d\n", record.bitsPerPixel);
  fprintf(out, "rowBitsPerPixel: %d\n", record.rowBitsPerPixel);
  PrintResolution(out, "xResolution", record.xResolution);
  PrintResolution(out, "yResolution", record.yResolution);
  fprintf(out, "paletteSize: %d\n", record.paletteSize);
  fprintf(out, "infoA, infoB, infoC, infoD: %d, %d, %d, %d\n", record.infoA, record.infoB,
          record.infoC, record.infoD);
}

void PrintRowResolution(FILE* out, const FilterRecord& record) {
  fprintf(out, "rows at %.2f x %.2f DPI (%d x %d dots per kilometre)\n",
          DotsPerInch(record.xResolution), DotsPerInch(record.yResolution), record.xResolution,
          record.yResolution);
}

void PrintDelivery(FILE* out, const CallbackRecorder& callbacks) {
  size_t rowCalls = 0;
  // Calls flagged begin announce an import and carry no rows, so they are left out of the count.
  for (const RowCall& call : callbacks.RowCalls()) {
    if (!call.begin) ++rowCalls;
  }
  const RowImage& image = callbacks.Image();
  fprintf(out, "rows: %zu in %zu calls", image.DeliveredRows(), rowCalls);
  // Row numbers and sizes are printed only when there is an image to take them from.
  if (!image.Empty()) {
    fprintf(out, ", numbered %d to %d, %d pixels wide at %d bits", image.FirstRow(),
            image.LastRow(), image.Width(), image.BitsPerPixel());
  }
  fprintf(out, "\n");
}

void PrintWarnings(FILE* out, const CallbackRecorder& callbacks) {
  for (const std::string& error : callbacks.Errors()) fprintf(out, "warning: %s\n", error.c_str());
  const RowImage& image = callbacks.Image();
  // The cast keeps the subtraction signed, where size_t could wrap to a huge count. A height of
  // 100 with 97 rows delivered gives 3; an empty image gives 0 and no warning.
  int64_t missing = image.Empty() ? 0 : image.Height() - (int64_t)image.DeliveredRows();
  if (missing > 0) {
    fprintf(out, "warning: %lld rows between %d and %d were not delivered (left white)\n",
            (long long)missing, image.FirstRow(), image.LastRow());
  }
}

void PrintOutputFiles(FILE* out, const TempFileStore& files) {
  for (const OutputFile& output : files.Outputs()) {
    // The size is that of the bytes the store returns for the file.
    fprintf(out, "output file: %s (%zu bytes)\n", output.path.c_str(),
            files.OutputBytes(output).size());
  }
}
