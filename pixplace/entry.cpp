// SPDX-License-Identifier: GPL-2.0-or-later
// The one export of the filter: the host's commands.
#include "extra_data.h"
#include "filter_api/filter_entry.h"
#include "image_info.h"
#include "import.h"
#include "palette.h"
#include "preview_info.h"

// Answers 1 whatever the two releases do, so the host gets no failure from this command.
static int ReleaseAttached(FilterRecord* record) {
  ReleaseExtraData(record);
  ReleasePalette(record);
  return 1;
}

int WINAPI FilterEntry(uint32_t command, FilterRecord* record) {
  switch (command) {
    case CmdImport:
      return ImportImage(record);
    case CmdGetInfo:
      // FlagPreview in the record picks the reader; the command code is the same for both.
      return (record->flags & FlagPreview) ? ReadPreviewInfo(record) : ReadImageInfo(record);
    case CmdRelease:
      return ReleaseAttached(record);
    default:
      // An unknown command answers 1 and leaves the record untouched.
      return 1;
  }
}
