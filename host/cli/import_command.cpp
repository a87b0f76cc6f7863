// filterhost import FILE -o OUT.png: the delivered image as PNG.
#include "command.h"
#include "eps_import_outputs.h"
#include "filter_session.h"
#include "import_options.h"
#include "import_progress.h"
#include "preview_picture.h"
#include "report.h"
#include "session_steps.h"

namespace {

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
  printf("filter: %s\n", session.FilterPath().c_str());
  session.Record().flags = EpsImportFlags(options.eps);
  if (!RunAndReport(session, CmdGetInfo, "CmdGetInfo")) return kExitFailed;
  PrintInfoAnswer(stdout, session.Record());
  if (options.eps.hasFrame) session.Record().frameRect = options.eps.frame;
  bool imported;
  {
    ImportProgress progress(&session.Record(), stderr, ImportProgress::ForStderr());
    imported = RunAndReport(session, CmdImport, "CmdImport");
  }
  const CallbackRecorder& callbacks = session.GetHost().Callbacks();
  PrintImportOutcome(session.GetHost());
  if (!imported) return kExitFailed;
  const PictureStore& pictures = session.GetHost().Pictures();
  if (options.eps.preview && pictures.Find(session.Record().importResult))
    return SavePreviewPicture(pictures, session.Record(), options.output) ? kExitOk : kExitFailed;
  if (!SaveDeliveredPng(callbacks, options.output, "filterhost import")) return kExitFailed;
  return WriteEpsImportOutputs(options.eps, session.Record(), callbacks.Image(), options.output)
             ? kExitOk
             : kExitFailed;
}

}  // namespace

const CliCommand kImportCommand = {"import", "import a file and write its image as PNG",
                                   RunImport};
