// SPDX-License-Identifier: GPL-2.0-or-later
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
// A copy of the whole filePath of the last command without FlagPreview, in a
// block of the filters' allocator of just its size; null while there is none.
extern char* rememberedPath;
extern PageSelection rememberedSelection;
extern HINSTANCE moduleInstance;

// Makes a copy of path the remembered path, with the selection {0, 0}; a
// null path leaves none remembered. Answers false, with no path remembered,
// when there is no memory for the copy.
bool RememberPath(const char* path);

// Frees the remembered path; the module's detach does this.
void ForgetPath();

// The selection a command works on. With FlagPreview it is *scratch, set to
// {0, 0}, and the remembered path is left alone. Otherwise it is the
// remembered selection, reset to {0, 0} when filePath differs from the
// remembered path (letter case counting), or null when the new path could
// not be remembered for want of memory. A missing path counts as new every
// time.
PageSelection* SelectionForCommand(const FilterRecord* record, PageSelection* scratch);
