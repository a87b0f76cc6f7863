#include "import.h"

#include "eps_filter.h"
#include "filter_api/filter_record.h"
#include "windows.h"

namespace {

enum class ReaderKind { Thumbnail, Resample, Plain };

ReaderKind ChooseReader(const FilterRecord* record) {
  if (record->flags & FlagPreview) return ReaderKind::Thumbnail;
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

// Readers not built into this filter answer that they cannot serve.
int Unsupported(FilterRecord* record) {
  record->status = StatusUnsupported;
  return 0;
}

}  // namespace

int ImportImage(FilterRecord* record) {
  switch (ChooseReader(record)) {
    case ReaderKind::Thumbnail: return Unsupported(record);
    case ReaderKind::Resample: return Unsupported(record);
    case ReaderKind::Plain: return RunReader<CPEPSFilter>(record);
  }
  return 0;
}

int ReadPreviewInfo(FilterRecord* record) { return Unsupported(record); }
