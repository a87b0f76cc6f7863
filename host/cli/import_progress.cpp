#include "import_progress.h"

#include <unistd.h>

// The callback has no argument of its own to spare (userData belongs to the
// host), so the one active display is found here; filterhost runs one
// import at a time.
static ImportProgress* g_active = nullptr;

ImportProgress::ImportProgress(FilterRecord* record, FILE* out, bool enabled)
    : record_(record), out_(out) {
  if (!enabled || g_active) return;
  hostPutRows_ = record->putRowsProc;
  record->putRowsProc = PutRows;
  g_active = this;
}

ImportProgress::~ImportProgress() {
  if (g_active != this) return;
  record_->putRowsProc = hostPutRows_;
  g_active = nullptr;
  if (shown_ >= 0) fprintf(out_, "\rimporting: done\n");
}

bool ImportProgress::ForStderr() { return isatty(fileno(stderr)); }

int WINAPI ImportProgress::PutRows(void* data, int32_t firstRow, int32_t zero, int32_t rowCount,
                                   int32_t width, int32_t bytesPerRow, int32_t percent,
                                   uint32_t userData) {
  ImportProgress* self = g_active;
  if (rowCount > 0 && percent != self->shown_) {
    self->shown_ = percent;
    fprintf(self->out_, "\rimporting: %3d%%", percent);
    fflush(self->out_);
  }
  return self->hostPutRows_(data, firstRow, zero, rowCount, width, bytesPerRow, percent, userData);
}
