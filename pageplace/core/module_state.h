// State that pageplace keeps between the host's commands, in plain globals
// touched only on the host's thread.
#pragma once

#include <stdint.h>

#include "filter_api/filter_record.h"

// A page and a preview resolution chosen for one file.
struct PageSelection {
  int32_t resolutionIndex;  // into previewDpi
  int32_t pageIndex;        // counted from 0
};

extern int32_t libraryStarted;
extern char rememberedPath[MAX_PATH];
extern PageSelection rememberedSelection;
extern HINSTANCE moduleInstance;

// The selection a command works on. With FlagPreview it is *scratch, set to
// {0, 0}, and the remembered path is left alone. Otherwise it is the
// remembered selection, reset to {0, 0} when filePath differs from the
// remembered path (letter case counting). A path that does not fit the
// buffer, or a missing one, is never remembered: it counts as new every time.
PageSelection* SelectionForCommand(const FilterRecord* record, PageSelection* scratch);
