// SPDX-License-Identifier: GPL-2.0-or-later
// filterhost place FILE.pdf -o DIR [--page N] [--dpi D] ...: places a PDF
// page as a host does: CmdOptions, whose dialog is answered as a user would
// answer it, CmdGetInfo, CmdImport, then CmdRelease. Writes the preview
// raster as DIR/preview.png and the filter's output as DIR/page.eps.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "cli_platform.h"
#include "command.h"
#include "pageplace/resource_ids.h"
#include "place_dialog.h"
#include "report.h"
#include "session.h"
#include "staged_outputs.h"

namespace {

// The preview resolutions the dialog offers, as "72|96|120|300" or, with
// other separators, "72, 96, 120 and 300".
std::string DpiList(const char* separator, const char* last) {
  std::string list;
  for (int index = 0; index < PREVIEW_DPI_COUNT; ++index) {
    // The separator goes in front of each entry but the first. With four entries, indexes 1 and 2
    // get separator, and index 3, where index + 1 equals the count, gets last.
    if (index > 0) list += index + 1 == PREVIEW_DPI_COUNT ? last : separator;
    list += std::to_string(previewDpi[index]);
  }
  return list;
}

// The fixed part of the usage text. The line before it is built in PlaceUsage, because its --dpi
// choices come from the previewDpi table.
const char kPlaceOptions[] =
    "                       [--password-stdin | --password-prompt]\n"
    "                       [--thumbnails STRIP.png] [--screenshot DIALOG.png]\n"
    "                       [--no-dialog] [--filter LIBRARY]\n"
    "  -o DIR             folder for preview.png and page.eps (made if missing)\n"
    "  --page N           the page to click in the dialog's strip, from 1, scrolled\n"
    "                     into view with the strip's scroll bar\n"
    "  --dpi D            the preview resolution to choose in the dialog\n"
    "  --password-stdin   type the first line of standard input into the\n"
    "                     password dialog, if one comes\n"
    "  --password-prompt  ask for the password on the terminal, without echo\n"
    "  --thumbnails FILE  save the page strip as the dialog drew it, as PNG, whenever\n"
    "                     the dialog comes\n"
    "  --screenshot FILE  save a picture of the import dialog as the screen shows it,\n"
    "                     page and resolution chosen, just before OK, as PNG\n"
    "                     (Windows, on a screen that draws: cmake/wine-desktop)\n"
    "  --no-dialog        send CmdOptions with FlagNoDialog: the remembered page and\n"
    "                     resolution (page 1 at 72 dpi for a new file); no dialog\n"
    "                     comes, so no password can be typed either\n";

std::string PlaceUsage() {
  return "usage: filterhost place FILE.pdf -o DIR [--page N] [--dpi " + DpiList("|", "|") + "]\n" +
         kPlaceOptions;
}

// What the command line asked for. The defaults stand for "not given": ParsePlaceOptions compares
// against them to find options that contradict each other, so a new default must stay distinct
// from every value a user can give.
struct PlaceOptions {
  CommonOptions common;
  std::string folder;
  bool noDialog = false;
  DialogAnswers answers;
  PasswordSource::From password = PasswordSource::From::Nowhere;
};

// Reads the option's value as a whole decimal number from 1 to 1000000. *number is written only on
// success, so a refused value leaves the default in place.
bool TakeNumber(int argc, char** argv, int* i, int* number, std::string* error) {
  std::string text;
  // The error text below takes the option's name from argv[*i - 1], so *i has to stand on the
  // value by then.
  if (!TakeValue(argc, argv, i, &text, error)) return false;
  char* end = nullptr;
  long value = strtol(text.c_str(), &end, 10);
  // For "12x" strtol stops at the x, so *end is not the terminator and the value is refused. A
  // number too large for long comes back as LONG_MAX, which the upper limit catches. Within the
  // limit, the cast to int loses nothing.
  if (text.empty() || *end != '\0' || value < 1 || value > 1000000) {
    *error = std::string(argv[*i - 1]) + " wants a positive number, not " + text;
    return false;
  }
  *number = static_cast<int>(value);
  return true;
}

// Stores the position in previewDpi, not the resolution itself, since the dialog's list is
// answered by index. In a table of 72, 96, 120 and 300, "--dpi 120" gives 2; a number that is not
// in the table is an error.
bool TakeDpi(int argc, char** argv, int* i, int* resolutionIndex, std::string* error) {
  int dpi = 0;
  if (!TakeNumber(argc, argv, i, &dpi, error)) return false;
  for (int index = 0; index < PREVIEW_DPI_COUNT; ++index)
    if (previewDpi[index] == dpi) {
      *resolutionIndex = index;
      return true;
    }
  *error = "--dpi is one of " + DpiList(", ", " and ");
  return false;
}

// Accepts one password source per run. Once the field has left Nowhere, a further password option
// is refused and the first choice stays.
bool TakePasswordSource(PasswordSource::From from, PlaceOptions* options, std::string* error) {
  if (options->password != PasswordSource::From::Nowhere) {
    *error = "one of --password-stdin and --password-prompt";
    return false;
  }
  options->password = from;
  return true;
}

// Turns a parser's success into an ArgResult. It never yields NotMine, so a known option with a
// bad value stops the parsing with its own message and does not go on to be called an unknown
// option.
ArgResult Taken(bool ok) { return ok ? ArgResult::Taken : ArgResult::Error; }

// The options that answer the dialog.
ArgResult TakeDialogArg(int argc, char** argv, int* i, PlaceOptions* options, std::string* error) {
  const char* arg = argv[*i];
  if (strcmp(arg, "--page") == 0)
    return Taken(TakeNumber(argc, argv, i, &options->answers.page, error));
  if (strcmp(arg, "--dpi") == 0)
    return Taken(TakeDpi(argc, argv, i, &options->answers.resolutionIndex, error));
  if (strcmp(arg, "--thumbnails") == 0)
    return Taken(TakeValue(argc, argv, i, &options->answers.thumbnails, error));
  if (strcmp(arg, "--screenshot") == 0)
    return Taken(TakeValue(argc, argv, i, &options->answers.screenshot, error));
  if (strcmp(arg, "--password-stdin") == 0)
    return Taken(TakePasswordSource(PasswordSource::From::StandardInput, options, error));
  if (strcmp(arg, "--password-prompt") == 0)
    return Taken(TakePasswordSource(PasswordSource::From::Terminal, options, error));
  // Recognised only to be refused with advice; without this branch it would end as an unknown
  // option.
  if (strcmp(arg, "--password") == 0) {
    *error =
        "a password on the command line can be read by other users: use "
        "--password-stdin or --password-prompt";
    return ArgResult::Error;
  }
  // Leaves the argument to ParsePlaceOptions, which still tries -o and --no-dialog.
  return ArgResult::NotMine;
}

// Offers each argument to the common options, then to the dialog's, then to this command's own.
// Checks that involve several options wait until the loop is over, so the order in which they were
// typed does not matter.
bool ParsePlaceOptions(int argc, char** argv, PlaceOptions* options, std::string* error) {
  OptionsSeen seen;
  for (int i = 1; i < argc; ++i) {
    if (!seen.First(argv[i], error)) return false;
    // The parsers get &i so that an option with a value can move past it; the loop's ++i then
    // reaches the next option.
    ArgResult taken = TakeCommonArg(argc, argv, &i, &options->common, error);
    if (taken == ArgResult::NotMine) taken = TakeDialogArg(argc, argv, &i, options, error);
    if (taken == ArgResult::Error) return false;
    if (taken == ArgResult::Taken) continue;
    if (strcmp(argv[i], "-o") == 0) {
      if (!TakeValue(argc, argv, &i, &options->folder, error)) return false;
    } else if (strcmp(argv[i], "--no-dialog") == 0) {
      options->noDialog = true;
    } else {
      *error = std::string("unknown option ") + argv[i];
      return false;
    }
  }
  // Help returns before the checks, so "place --help" needs neither an input file nor -o.
  if (options->common.help) return true;
  if (!CheckInput(options->common, error)) return false;
  const DialogAnswers& answers = options->answers;
  // Page 0 means not given, but resolution index 0 is a real choice, the table's first entry. That
  // is why the index is compared with 0 and the page is only tested for being nonzero.
  if (options->noDialog && (answers.page || answers.resolutionIndex >= 0 ||
                            !answers.thumbnails.empty() || !answers.screenshot.empty())) {
    *error =
        "--page, --dpi, --thumbnails and --screenshot answer the dialog that --no-dialog "
        "leaves out";
    return false;
  }
  if (!answers.screenshot.empty() && !kDialogsOnScreen) {
    *error = "--screenshot needs a screen: this build's dialogs draw on none, use filterhost.exe";
    return false;
  }
  if (options->noDialog && options->password != PasswordSource::From::Nowhere) {
    *error =
        "--password-stdin and --password-prompt type into the password dialog that "
        "--no-dialog leaves out";
    return false;
  }
  if (options->folder.empty()) *error = "no output folder (-o DIR)";
  return !options->folder.empty();
}

// Sends CmdOptions with FlagNoDialog set in the session's record. The flag is cleared again
// whether or not the command succeeds, because the same record serves the commands that follow.
bool ChooseWithoutDialog(FilterSession& session) {
  FilterRecord& record = session.Record();
  record.flags |= FlagNoDialog;
  bool chosen = RunAndReport(session, CmdOptions, "CmdOptions");
  // The cast comes before the complement, so the mask is an unsigned 32-bit value with just this
  // flag's bits cleared.
  record.flags &= ~static_cast<uint32_t>(FlagNoDialog);
  return chosen;
}

// Runs CmdOptions while the driver answers its dialogs, then prints what the driver gathered. The
// result is the command's own; the driver's error is only reported.
bool ChooseInDialog(FilterSession& session, const PlaceOptions& options) {
  // Declared before the driver, which keeps a pointer to it. Destruction runs in reverse, so the
  // driver stops before the password is wiped.
  PasswordSource password(options.password, options.common.input);
  PlaceDialogDriver driver(options.answers, &password);
  // The dialogs come while RunAndReport is still waiting for the command, so the driver has to be
  // watching before the call.
  driver.Arm();
  bool chosen = RunAndReport(session, CmdOptions, "CmdOptions");
  // The driver is stopped before its notes, messages and error are read, as its watching adds to
  // them.
  driver.Disarm();
  for (const std::string& note : driver.Notes()) printf("%s\n", note.c_str());
  for (const std::string& text : driver.MessageBoxes()) printf("message: %s\n", text.c_str());
  if (!driver.Error().empty()) fprintf(stderr, "filterhost place: %s\n", driver.Error().c_str());
  return chosen;
}

bool ChooseOptions(FilterSession& session, const PlaceOptions& options) {
  return options.noDialog ? ChooseWithoutDialog(session) : ChooseInDialog(session, options);
}

// Copies the filter's output file as it lies in the host's folder.
bool SaveEps(const TempFileStore& files, StagedOutputs& outputs, const std::string& path) {
  // This check also keeps front() below valid. Only the first output file is copied.
  if (files.Outputs().empty()) {
    fprintf(stderr, "filterhost place: the filter handed over no output file\n");
    return false;
  }
  std::string error;
  std::string staged = outputs.Stage(path, &error);
  if (staged.empty()) {
    fprintf(stderr, "filterhost place: %s\n", error.c_str());
    return false;
  }
  const OutputFile& output = files.Outputs().front();
  if (!CopyFileOver(output.path, staged, &error)) {
    // The message names the final path, since the staged name would mean nothing to the user.
    fprintf(stderr, "filterhost place: cannot write %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  // The size comes from the staged file: the output is not committed to path until WritePlacement
  // has both files.
  printf("wrote %s: %lld bytes\n", path.c_str(), FileSize(staged));
  return true;
}

// The preview, whose rows went into its file as they arrived, and the EPS
// output: both or neither.
bool WritePlacement(FilterSession& session, StagedOutputs& outputs, const std::string& folder) {
  Host& host = session.GetHost();
  std::string error;
  const std::string previewPath = folder + "/preview.png";
  // The density is taken from the record as CmdImport left it, which is why the stream is finished
  // here and not while rows arrive.
  bool preview = host.Callbacks().FinishStream(DensityOf(session.Record()), &error);
  if (preview) {
    const RowImage& image = host.Callbacks().Image();
    printf("wrote %s: %d x %lld\n", previewPath.c_str(), image.Width(), (long long)image.Height());
  } else {
    fprintf(stderr, "filterhost place: %s\n", outputs.WithFinalNames(error).c_str());
  }
  // Tried even when the preview failed, so that one run reports both problems.
  bool eps = SaveEps(host.TempFiles(), outputs, folder + "/page.eps");
  // The && chain commits only when both files are complete; one failure leaves both uncommitted.
  return preview && eps && CommitOutputs(outputs, "filterhost place");
}

// Makes the output folder when it is missing; *made tells whether it was.
bool MakeOutputFolder(const std::string& folder, bool* made) {
  std::string error;
  if (MakeFolders(folder, made, &error)) return true;
  fprintf(stderr, "filterhost place: cannot make %s: %s\n", folder.c_str(), error.c_str());
  return false;
}

void PrintServices(const ServiceLog& log) {
  for (const ServiceCall& call : log.Calls()) printf("service: %s\n", call.ToString().c_str());
}

// The preview's rows go into its staged file as they arrive: a large page's
// raster is not held a second time.
bool Place(FilterSession& session, const PlaceOptions& options) {
  // Each step depends on the one before, so the first failure ends the placement. RunPlace sends
  // CmdRelease whichever return is taken here.
  if (!ChooseOptions(session, options)) return false;
  if (!RunAndReport(session, CmdGetInfo, "CmdGetInfo")) return false;
  PrintInfoAnswer(stdout, session.Record());
  // The advice differs because ParsePlaceOptions refuses a password option together with
  // --no-dialog.
  const char* hint = options.noDialog
                         ? "--no-dialog leaves out the dialog that asks for it; place without "
                           "it and with --password-stdin or --password-prompt"
                         : "give it with --password-stdin or --password-prompt";
  if (!AnsweredAnImage(session, "filterhost place", hint)) return false;
  StagedOutputs outputs;
  std::string error;
  // Staged before CmdImport, as the rows need a file to go to from the first one on.
  const std::string preview = outputs.Stage(options.folder + "/preview.png", &error);
  if (preview.empty()) {
    fprintf(stderr, "filterhost place: %s\n", error.c_str());
    return false;
  }
  session.GetHost().Callbacks().StreamRows(preview);
  bool imported = RunAndReport(session, CmdImport, "CmdImport");
  // Printed before the result is tested, so a failed import is described too.
  PrintImportOutcome(session.GetHost());
  if (!imported) {
    // Windows removes no file that is still open: the staged file goes with
    // the outputs.
    session.GetHost().Callbacks().AbandonStream();
    return false;
  }
  PrintRowResolution(stdout, session.Record());
  return WritePlacement(session, outputs, options.folder);
}

// Checks the options, opens the session, places the page and releases the filter. Bad options give
// kExitUsage with the usage text on stderr; later failures give kExitFailed.
int RunPlace(int argc, char** argv) {
  PlaceOptions options;
  std::string error;
  if (!ParsePlaceOptions(argc, argv, &options, &error)) {
    fprintf(stderr, "filterhost place: %s\n%s", error.c_str(), PlaceUsage().c_str());
    return kExitUsage;
  }
  if (options.common.help) {
    fputs(PlaceUsage().c_str(), stdout);
    return kExitOk;
  }
  FilterSession session;
  if (!session.Open(options.common, &error)) {
    fprintf(stderr, "filterhost place: %s\n", error.c_str());
    return kExitFailed;
  }
  // Applies only when no filter was named: with --filter, the kind of the input is not checked
  // here.
  if (options.common.filter.empty() && session.Kind() != FileKind::Pdf) {
    fprintf(stderr,
            "filterhost place: %s is not a PDF file; place is for PDF pages, and "
            "'filterhost import %s -o OUT.png' imports an EPS file\n",
            options.common.input.c_str(), options.common.input.c_str());
    return kExitFailed;
  }
  // The folder is made only once the input is open, since the dialog may
  // save its strip there, and goes again when this run made it and wrote
  // nothing into it.
  bool made = false;
  if (!MakeOutputFolder(options.folder, &made)) return kExitFailed;
  printf("filter: %s\n", session.FilterPath().c_str());
  bool placed = Place(session, options);
  // Sent after a failed placement as well. Its own result does not change the exit code.
  RunAndReport(session, CmdRelease, "CmdRelease");
  // Printed after CmdRelease, so services the filter calls while releasing can be listed too.
  PrintServices(session.GetHost().Log());
  // A folder that was there before the run is left alone even when it is empty.
  if (!placed && made) RemoveEmptyFolder(options.folder);
  return placed ? kExitOk : kExitFailed;
}

}  // namespace

// The name is what main compares with the first argument, and the text beside it is the summary in
// the general usage.
const CliCommand kPlaceCommand = {"place", "place a PDF page: preview PNG and EPS output",
                                  RunPlace};
