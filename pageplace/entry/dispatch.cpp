// SPDX-License-Identifier: GPL-2.0-or-later
#include "dispatch.h"

#include "commands.h"
#include "library_frame.h"
#include "library_startup.h"
#include "options.h"

int DispatchCommand(uint32_t command, FilterRecord* record) {
  if (!libraryStarted) {
    if (!StartLibrary()) {
      SetStatus(record, StatusLibraryInit);
      return 0;
    }
    libraryStarted = 1;
  }
  if (!RunMapped(record, [] { CCSetSystemCalibration(); })) return 0;

  PageSelection previewSelection;
  PageSelection* selection = SelectionForCommand(record, &previewSelection);
  // A release needs no selection: it lets go of the output file all the same.
  if (command == CmdRelease) return DoRelease(record);
  if (!selection) {
    SetStatus(record, StatusNoMemory);
    return 0;
  }
  switch (command) {
    case CmdImport:
      return DoImport(record, selection);
    case CmdGetInfo:
      return DoGetInfo(record, selection);
    case CmdOptions:
      if (record->flags & FlagNoDialog) return 1;
      return DoOptions(record, selection);
    default:
      return 0;
  }
}
