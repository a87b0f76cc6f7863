// SPDX-License-Identifier: GPL-2.0-or-later
// What the interface promises about each command of the PDF filter, held
// against what the command did. A broken promise aborts the run.
#pragma once

#include "command_run.h"
#include "host/temp_files.h"
#include "placedpdf/testing.h"

struct PlacementContext {
  const TempFileStore* files;  // the host's, with the files it took over
  PlacedTestCounts handles;    // the library's live handles before the placement
  // The path names a document that the remembered password does not open:
  // CmdGetInfo then succeeds without an answer, and leaves the failure to
  // the import.
  bool locked;
};

void CheckPageplaceCommand(const CommandRun& run, const PlacementContext& context);
