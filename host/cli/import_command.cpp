// SPDX-License-Identifier: GPL-2.0-or-later
#include "import_command.h"

#include <ctype.h>
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "command.h"
#include "import_outputs.h"
#include "report.h"
#include "session.h"

// One number of the frame, which must fit the record's 32 bits; *at moves
// behind it.
static bool ParseFrameValue(const char** at, LONG* value) {
  // errno is cleared because strtoll sets it on overflow but never resets it.
  char* end = nullptr;
  errno = 0;
  long long number = strtoll(*at, &end, 10);
  // A lone "-" leaves end at *at, as no digit was read. 2147483648 fits a long long, so only the
  // comparison with INT32_MAX refuses it; without that the cast would change the number.
  if (end == *at || errno == ERANGE || number < INT32_MIN || number > INT32_MAX) return false;
  *value = static_cast<LONG>(number);
  *at = end;
  return true;
}

// Walks the text once with at: "0,0,100,50" gives left 0, top 0, right 100, bottom 50. The order
// of the sides is not checked, so a right below left passes too. The values go straight into
// *frame, which may be partly filled when this returns false.
static bool ParseFrame(const std::string& text, RECT* frame) {
  LONG* values[] = {&frame->left, &frame->top, &frame->right, &frame->bottom};
  const char* at = text.c_str();
  for (int i = 0; i < 4; ++i) {
    // The first number has no comma before it. When the text ends too early, *at is the
    // terminating zero, which is no comma, so the loop stops there.
    if (i > 0 && *at++ != ',') return false;
    // strtoll would skip leading spaces and accept a plus sign; this test refuses "1, 2,3,4" and
    // "+1,2,3,4". The cast is needed because isdigit is undefined for negative char values.
    if (!isdigit(static_cast<unsigned char>(*at)) && *at != '-') return false;
    if (!ParseFrameValue(&at, values[i])) return false;
  }
  // Anything behind the fourth number, such as a fifth number or a unit, makes the whole frame
  // invalid.
  return *at == '\0';
}

// Answers NotMine without moving *i or setting an error, so the caller can test the same argument
// against its own options. Options with a value hand i to TakeValue.
ArgResult TakeEpsImportArg(int argc, char** argv, int* i, EpsImportOptions* options,
                           std::string* error) {
  const char* arg = argv[*i];
  std::string value;
  if (strcmp(arg, "--frame") == 0) {
    if (!TakeValue(argc, argv, i, &value, error)) return ArgResult::Error;
    if (!ParseFrame(value, &options->frame)) {
      *error =
          "--frame wants four numbers L,T,R,B from -2147483648 to 2147483647, not '" + value + "'";
      return ArgResult::Error;
    }
    // Kept apart from the rectangle because 0,0,0,0 is a frame that can be given, and it equals
    // the default.
    options->hasFrame = true;
    return ArgResult::Taken;
  }
  // Picks the field that belongs to the argument; null means it is neither of the two switches.
  // The path options below are chosen in the same way.
  bool* flag = strcmp(arg, "--scale-to-frame") == 0 ? &options->scaleToFrame
               : strcmp(arg, "--preview") == 0      ? &options->preview
                                                    : nullptr;
  if (flag) {
    *flag = true;
    return ArgResult::Taken;
  }
  std::string* path = strcmp(arg, "--extra") == 0  ? &options->extraPath
                      : strcmp(arg, "--clip") == 0 ? &options->clipPath
                                                   : nullptr;
  if (!path) return ArgResult::NotMine;
  return TakeValue(argc, argv, i, path, error) ? ArgResult::Taken : ArgResult::Error;
}

// Needs the complete options: called earlier, it would refuse --scale-to-frame standing before its
// --frame.
bool CheckEpsImportOptions(const EpsImportOptions& options, std::string* error) {
  if (options.scaleToFrame && !options.hasFrame) {
    *error = "--scale-to-frame scales to the --frame rectangle: give --frame too";
    return false;
  }
  if (options.preview && (!options.extraPath.empty() || !options.clipPath.empty())) {
    *error = "--preview imports no extra data: --extra and --clip do not go with it";
    return false;
  }
  return true;
}

// --frame alone sets no flag: RunImport hands the rectangle over in the record's frameRect.
uint32_t EpsImportFlags(const EpsImportOptions& options) {
  uint32_t flags = 0;
  if (options.scaleToFrame) flags |= FlagScaleToFrame;
  if (options.preview) flags |= FlagPreview;
  return flags;
}

// Goes to stdout for --help, and to stderr behind the message when the options are wrong.
const char kImportUsage[] =
    "usage: filterhost import [--filter LIBRARY] FILE -o OUT.png [--frame L,T,R,B]\n"
    "                         [--scale-to-frame] [--preview]\n"
    "                         [--extra OUT.json] [--clip OUT.svg]\n"
    "\n"
    "Sends CmdGetInfo, CmdImport and CmdRelease for FILE and writes the rows the\n"
    "filter delivered to OUT.png at their depth and resolution, placed by their row\n"
    "numbers (the lowest number at the top; rows never delivered stay white):\n"
    "  1 bit   0 black, 1 white, or palette entries 0 and 1\n"
    "  8 bits  palette index, grey without a palette\n"
    "  24 bits blue, green, red\n"
    "  32 bits four planes cyan, magenta, yellow, black (0 = no ink), converted\n"
    "          as red = (255 - C) * (255 - K) / 255 and likewise for green, blue\n"
    "Prints the info answer, the status and a summary of the rows. The filter is\n"
    "pixplace.so for EPS and pageplace.so for PDF, found next to filterhost,\n"
    "unless --filter names a library. Exits 1 when the filter fails, delivers\n"
    "no rows, or the PNG cannot be written.\n"
    "\n"
    "  -o, --output OUT.png  where to write the image\n"
    "  --frame L,T,R,B       the frameRect of the import (crop), 32-bit numbers\n"
    "  --scale-to-frame      FlagScaleToFrame: the whole image at the size of\n"
    "                        the --frame (nearest neighbour, never enlarged)\n"
    "  --preview             FlagPreview: for EPS the preview picture of a DOS EPS\n"
    "                        file, imported by the host's own WMF or TIFF filter,\n"
    "                        is written to OUT.png instead of rows\n"
    "  --extra OUT.json      the extra data the filter attached: flags, embedded\n"
    "                        block in hex, clipping path points and node types\n"
    "  --clip OUT.svg        the clipping path drawn over the PNG, in the pixel\n"
    "                        coordinates the filter delivers (y not flipped)\n";

// Offers each argument first to the common options, then to the EPS ones, and last compares it
// with -o. A taker that answers Taken ends the turn, one that answers NotMine passes the argument
// on, and an Error ends the parsing with the taker's message.
bool ParseImportOptions(int argc, char** argv, ImportOptions* options, std::string* error) {
  OptionsSeen seen;
  for (int i = 1; i < argc; ++i) {
    if (!seen.First(argv[i], error)) return false;
    ArgResult taken = TakeCommonArg(argc, argv, &i, &options->common, error);
    if (taken == ArgResult::Error) return false;
    if (taken == ArgResult::Taken) continue;
    taken = TakeEpsImportArg(argc, argv, &i, &options->eps, error);
    if (taken == ArgResult::Error) return false;
    if (taken == ArgResult::Taken) continue;
    if (strcmp(argv[i], "-o") == 0 || strcmp(argv[i], "--output") == 0) {
      if (!TakeValue(argc, argv, &i, &options->output, error)) return false;
      continue;
    }
    *error = std::string("unknown option ") + argv[i];
    return false;
  }
  // Help comes before the checks, so --help works without an input or output file. The checks wait
  // for the end of the loop because options may come in any order.
  if (options->common.help) return true;
  if (!CheckInput(options->common, error)) return false;
  if (!CheckEpsImportOptions(options->eps, error)) return false;
  if (options->output.empty()) *error = "no output file (-o OUT.png)";
  return !options->output.empty();
}

// The callback has no argument of its own to spare (userData belongs to the
// host), so the one active display is found here; filterhost runs one
// import at a time.
static ImportProgress* g_active = nullptr;

// When not enabled, or while another display is active, the object stays inert: the record keeps
// its callback and the destructor does nothing. The record must outlive an active display, which
// writes to it again at its end.
ImportProgress::ImportProgress(FilterRecord* record, FILE* out, bool enabled)
    : record_(record), out_(out) {
  if (!enabled || g_active) return;
  hostPutRows_ = record->putRowsProc;
  record->putRowsProc = PutRows;
  g_active = this;
}

// Only the display that wrapped the callback may restore it. "done" is as wide as "100%", so it
// covers the last percentage completely; nothing is printed when no percentage was ever shown.
ImportProgress::~ImportProgress() {
  if (g_active != this) return;
  record_->putRowsProc = hostPutRows_;
  g_active = nullptr;
  if (shown_ >= 0) fprintf(out_, "\rimporting: done\n");
}

bool ImportProgress::ForStderr() { return isatty(fileno(stderr)); }

// Static, since the record holds a plain function pointer; the object comes from g_active. The
// host's own callback gets every call with its arguments unchanged, and its result goes back to
// the filter, so the display does not alter the import.
int WINAPI ImportProgress::PutRows(void* data, int32_t firstRow, int32_t zero, int32_t rowCount,
                                   int32_t width, int32_t bytesPerRow, int32_t percent,
                                   uint32_t userData) {
  ImportProgress* self = g_active;
  // Calls without rows print nothing, and a repeated percentage is not drawn again. shown_ starts
  // at -1, so a first value of 0 is shown.
  if (rowCount > 0 && percent != self->shown_) {
    self->shown_ = percent;
    // The carriage return rewrites the same line, and the fixed width of three digits keeps
    // shorter numbers from leaving old characters behind. Without a newline the text needs the
    // flush to appear at once.
    fprintf(self->out_, "\rimporting: %3d%%", percent);
    fflush(self->out_);
  }
  return self->hostPutRows_(data, firstRow, zero, rowCount, width, bytesPerRow, percent, userData);
}

// filterhost import FILE -o OUT.png: the delivered image as PNG.
namespace {

// Writes the image and the files that go with it, all or none.
bool SaveImport(FilterSession& session, const ImportOptions& options) {
  const FilterRecord& record = session.Record();
  const PictureStore& pictures = session.GetHost().Pictures();
  const CallbackRecorder& callbacks = session.GetHost().Callbacks();
  StagedOutputs outputs;
  bool saved;
  // A preview import that left no picture of the host's falls through to the delivered rows.
  // --extra and --clip are empty then, because CheckEpsImportOptions refuses them with --preview.
  if (options.eps.preview && pictures.Find(record.importResult))
    saved = SavePreviewPicture(pictures, record, outputs, options.output);
  else
    saved = SaveDeliveredPng(callbacks, DensityOf(record), outputs, options.output,
                             "filterhost import") &&
            WriteEpsImportOutputs(options.eps, record, callbacks.Image(), options.output, outputs);
  // Nothing is committed unless each write before it succeeded.
  return saved && CommitOutputs(outputs, "filterhost import");
}

// Every return after the session is opened also runs its destructor, which sends CmdRelease once a
// command has run.
int RunImport(int argc, char** argv) {
  ImportOptions options;
  std::string error;
  if (!ParseImportOptions(argc, argv, &options, &error)) {
    fprintf(stderr, "filterhost import: %s\n%s", error.c_str(), kImportUsage);
    return kExitUsage;
  }
  if (options.common.help) {
    fputs(kImportUsage, stdout);
    return kExitOk;
  }
  FilterSession session;
  if (!session.Open(options.common, &error)) {
    fprintf(stderr, "filterhost import: %s\n", error.c_str());
    return kExitFailed;
  }
  // Can be tested only now, as the kind of the file is not known before the session is open.
  if (options.eps.preview && !options.eps.hasFrame && session.Kind() == FileKind::Pdf) {
    fprintf(stderr,
            "filterhost import: --preview of a PDF draws the page fitted into the --frame "
            "rectangle: give --frame L,T,R,B too\n");
    return kExitUsage;
  }
  printf("filter: %s\n", session.FilterPath().c_str());
  // The flags are set before CmdGetInfo, so the info answer and the import run with the same
  // request.
  session.Record().flags = EpsImportFlags(options.eps);
  if (!RunAndReport(session, CmdGetInfo, "CmdGetInfo")) return kExitFailed;
  PrintInfoAnswer(stdout, session.Record());
  if (!AnsweredAnImage(session, "filterhost import",
                       "'filterhost place FILE -o DIR --password-prompt' asks for it"))
    return kExitFailed;
  // Set after CmdGetInfo, so the info command runs without the requested frame.
  if (options.eps.hasFrame) session.Record().frameRect = options.eps.frame;
  int result;
  {
    // The progress line ends before the result and its notes are printed.
    ImportProgress progress(&session.Record(), stderr, ImportProgress::ForStderr());
    result = session.Run(CmdImport);
  }
  // The outcome is printed for a failed import as well; only then does the command give up,
  // without saving any rows.
  bool imported = ReportResult(session, CmdImport, "CmdImport", result);
  PrintImportOutcome(session.GetHost());
  if (!imported) return kExitFailed;
  return SaveImport(session, options) ? kExitOk : kExitFailed;
}

}  // namespace

// The way to RunImport from outside, as the function itself is local to its file.
const CliCommand kImportCommand = {"import", "import a file and write its image as PNG", RunImport};
