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

// Writes the image and the files that go with it, all or none.
bool SaveImport(FilterSession& session, const ImportOptions& options) {
  const FilterRecord& record = session.Record();
  const PictureStore& pictures = session.GetHost().Pictures();
  const CallbackRecorder& callbacks = session.GetHost().Callbacks();
  StagedOutputs outputs;
  bool saved;
  if (options.eps.preview && pictures.Find(record.importResult))
    saved = SavePreviewPicture(pictures, record, outputs, options.output);
  else
    saved = SaveDeliveredPng(callbacks, DensityOf(record), outputs, options.output,
                             "filterhost import") &&
            WriteEpsImportOutputs(options.eps, record, callbacks.Image(), options.output, outputs);
  return saved && CommitOutputs(outputs, "filterhost import");
}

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
  PrintImportOutcome(session.GetHost());
  if (!imported) return kExitFailed;
  return SaveImport(session, options) ? kExitOk : kExitFailed;
}

}  // namespace

const CliCommand kImportCommand = {"import", "import a file and write its image as PNG", RunImport};
