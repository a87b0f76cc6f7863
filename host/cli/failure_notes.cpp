#include "failure_notes.h"

#include <string.h>

#include <string>

namespace {

constexpr int kPathBufferBytes = 260;  // what the filters give GetTempFilePath

// GetTempFilePath fails only for an unknown file or a path longer than the
// buffer; the filters ask for files they have just made.
void NoteTempPathTooLong(FILE* out, FilterSession& session) {
  for (const ServiceCall& call : session.GetHost().Log().Calls()) {
    if (call.name != "GetTempFilePath" || call.result != "0" || call.forced) continue;
    const std::string& folder = session.GetHost().TempFiles().Folder();
    fprintf(out,
            "note: the host's temporary files lie in %s (%zu bytes), too long for the %d-byte "
            "path buffer of the filter: their paths did not fit; set TMPDIR to a shorter "
            "folder\n",
            folder.c_str(), folder.size(), kPathBufferBytes);
    return;
  }
}

bool FrameIsEmpty(const RECT& frame) {
  return frame.right <= frame.left || frame.bottom <= frame.top;
}

// The import was announced but ended without a status: the rows the filter
// read before its data ended are all it delivered.
void NoteImageDataEndedEarly(FILE* out, FilterSession& session) {
  const CallbackRecorder& callbacks = session.GetHost().Callbacks();
  const FilterRecord& record = session.Record();
  bool begun = false;
  for (const RowCall& call : callbacks.RowCalls()) begun = begun || (call.begin && call.result);
  if (!begun || record.status != 0) return;
  size_t rows = callbacks.Image().DeliveredRows();
  if (FrameIsEmpty(record.frameRect))
    fprintf(out, "note: the image data ended early: %zu of the %d rows arrived\n", rows,
            record.height);
  else
    fprintf(out, "note: the image data ended early: %zu rows of the frame arrived\n", rows);
}

bool IsPdf(const FilterRecord& record) {
  return record.fileData && record.fileSize >= 4 && memcmp(record.fileData, "%PDF", 4) == 0;
}

// Of a PDF, the options and info commands answer StatusUnsupported only for
// a page whose box the 16.16 fixed-point page geometry cannot hold, or one
// without area.
void NotePageTooLarge(FILE* out, const FilterRecord& record, uint32_t command) {
  if (record.status != StatusUnsupported || !IsPdf(record)) return;
  if (command != CmdOptions && command != CmdGetInfo) return;
  fprintf(out,
          "note: the PDF filter holds page sizes in 16.16 fixed point: a page of 32768 points "
          "or more on a side, or one without width or height, cannot be placed\n");
}

}  // namespace

void PrintFailureNotes(FILE* out, FilterSession& session, uint32_t command) {
  NoteTempPathTooLong(out, session);
  if (command == CmdImport) NoteImageDataEndedEarly(out, session);
  NotePageTooLarge(out, session.Record(), command);
}
