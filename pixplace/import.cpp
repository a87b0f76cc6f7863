// SPDX-License-Identifier: GPL-2.0-or-later
#include "import.h"

#include "eps_filter.h"
#include "eps_resample.h"
#include "eps_thumbnail.h"
#include "filter_api/filter_record.h"
#include "platform_win32.h"

namespace {

// Imports an image by picking a reader class from the record's flags and running its Prepare and
// then, if that succeeds, its Transfer.
enum class ReaderKind { Thumbnail, Resample, Plain };

ReaderKind ChooseReader(const FilterRecord* record) {
  // Tested first, so a preview wins even when scaling to the frame is requested too.
  if (record->flags & FlagPreview) return ReaderKind::Thumbnail;
  // With an empty frame there is no size to scale to, so the plain reader is used.
  if ((record->flags & FlagScaleToFrame) && !IsRectEmpty(&record->frameRect))
    return ReaderKind::Resample;
  return ReaderKind::Plain;
}

template <class Reader>
int RunReader(FilterRecord* record) {
  Reader reader(record);
  if (!reader.Prepare()) return 0;
  return reader.Transfer();
}

}  // namespace

int ImportImage(FilterRecord* record) {
  switch (ChooseReader(record)) {
    case ReaderKind::Thumbnail:
      return RunReader<CPEPSThumbnail>(record);
    case ReaderKind::Resample:
      return RunReader<CPEPSResample>(record);
    case ReaderKind::Plain:
      return RunReader<CPEPSFilter>(record);
  }
  return 0;
}
