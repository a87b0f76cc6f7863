/*
 * Carries a command from the session to the user: it runs it, prints the result, and saves the
 * rows the callbacks recorded. Results go to stdout and explanations to stderr, so they can be
 * redirected apart. SaveDeliveredPng only stages a file; CommitOutputs must follow before it
 * appears under its final name.
 */
#include "session_steps.h"

#include <stdio.h>

#include "failure_notes.h"
#include "report.h"

bool RunAndReport(FilterSession& session, uint32_t command, const char* name) {
  int result = session.Run(command);
  PrintCommandResult(stdout, name, result, session.Record());
  if (result == 0 && command != CmdRelease) PrintFailureNotes(stderr, session, command);
  return result != 0;
}

void PrintImportOutcome(const Host& host) {
  PrintDelivery(stdout, host.Callbacks());
  PrintWarnings(stderr, host.Callbacks());
  PrintOutputFiles(stdout, host.TempFiles());
}

PngDensity DensityOf(const FilterRecord& record) {
  // Passed on in the record's own units, horizontal first.
  return {record.xResolution, record.yResolution};
}

bool SaveDeliveredPng(const CallbackRecorder& callbacks, PngDensity density, StagedOutputs& outputs,
                      const std::string& path, const char* who) {
  std::string error;
  std::string staged = outputs.Stage(path, &error);
  // An empty name means Stage failed, and WritePng must not be called with it.
  if (staged.empty() || !WritePng(staged, callbacks.Image(), &error, density)) {
    fprintf(stderr, "%s: %s\n", who, outputs.WithFinalNames(error).c_str());
    return false;
  }
  const RowImage& image = callbacks.Image();
  printf("wrote %s: %d x %lld\n", path.c_str(), image.Width(), (long long)image.Height());
  return true;
}

bool CommitOutputs(StagedOutputs& outputs, const char* who) {
  std::string error;
  if (outputs.Commit(&error)) return true;
  fprintf(stderr, "%s: %s\n", who, error.c_str());
  return false;
}
