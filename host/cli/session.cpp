// SPDX-License-Identifier: GPL-2.0-or-later
#include "session.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "cli_platform.h"
#include "pageplace/limits.h"
#include "pixplace/eps_format.h"
#include "pixplace/limits.h"
#include "report.h"

namespace {

// Begins with a colon because it is appended directly to the input path.
constexpr char kInputChanged[] = ": the input file changed while it was read";

// The length is compared first, so memcmp never reads past the end of a short or empty file.
bool StartsWith(std::span<const uint8_t> bytes, const char* prefix, size_t length) {
  return bytes.size() >= length && memcmp(bytes.data(), prefix, length) == 0;
}

// A dot before the last slash belongs to a folder: "a.b/scan" gives "", while "a.b/Scan.PDF" gives
// ".pdf".
std::string LowerExtension(const std::string& path) {
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string extension = path.substr(dot);
  // The cast matters for bytes above 127, since tolower is undefined for negative values other
  // than EOF.
  for (char& c : extension) c = (char)tolower((unsigned char)c);
  return extension;
}

}  // namespace

// Content wins over the name: a file called page.pdf that starts with "%!" is EPS. The extension
// decides only when no signature matches, as with an empty file.
FileKind DetectFileKind(const std::string& path, std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, "%PDF", 4)) return FileKind::Pdf;
  if (StartsWith(bytes, "%!", 2) || StartsWith(bytes, EPS_DOS_SIGNATURE, kEpsDosSignatureSize)) {
    return FileKind::Eps;
  }
  std::string extension = LowerExtension(path);
  if (extension == ".eps") return FileKind::Eps;
  if (extension == ".pdf") return FileKind::Pdf;
  return FileKind::Unknown;
}

const char* FilterFileName(FileKind kind) {
  switch (kind) {
    case FileKind::Eps:
      return kEpsFilterFile;
    case FileKind::Pdf:
      return kPdfFilterFile;
    default:
      return nullptr;
  }
}

// The release goes out only if Run was called. The members are still alive in the destructor's
// body, so the host, the filter and the record can all be used here.
FilterSession::~FilterSession() {
  if (ran_) host_.Call(filter_, CmdRelease, record_.get());
}

// The file is read first because LoadFilter may choose the filter by its content. The record is
// made last, so Record and Run may be used only after Open has returned true.
bool FilterSession::Open(const CommonOptions& options, std::string* error) {
  if (!ReadInputFile(options.input, &file_, error)) return false;
  if (!LoadFilter(options, error)) return false;
  record_ = host_.NewRecord();
  SetRecordFile(*record_, file_);
  return true;
}

bool FilterSession::LoadFilter(const CommonOptions& options, std::string* error) {
  std::string path = options.filter;
  // A filter named in the options is taken as it is, without looking at the kind of the file.
  if (path.empty()) {
    const char* name = FilterFileName(DetectFileKind(file_.path, file_.Contents()));
    // A file that changed during reading may no longer show its signature, so the change is
    // reported rather than an unknown kind.
    if (!name) {
      *error = file_.path + (file_.Changed() ? kInputChanged : ": neither EPS nor PDF");
      return false;
    }
    std::string folder = ExecutableFolder();
    if (folder.empty()) {
      *error = "cannot find the folder of filterhost";
      return false;
    }
    path = folder + "/" + name;
  }
  if (!filter_.Open(path)) {
    *error = filter_.Error();
    return false;
  }
  return true;
}

FileKind FilterSession::Kind() const { return DetectFileKind(file_.path, file_.Contents()); }

int FilterSession::Run(uint32_t command) {
  // Set before the call, so that a command that fails is still followed by a release.
  ran_ = true;
  int result = host_.Call(filter_, command, record_.get());
  // The filter may have worked on incomplete data, so its success does not count. A release makes
  // nothing of the input and keeps its own result.
  return command != CmdRelease && file_.Changed() ? 0 : result;
}

namespace {

void NoteInputChanged(FILE* out, FilterSession& session) {
  fprintf(out, "note: %s%s: nothing made of it is kept\n", session.InputPath().c_str(),
          kInputChanged);
}

constexpr int kPathBufferBytes = 260;  // what the filters give GetTempFilePath

// GetTempFilePath fails only for an unknown file or a path longer than the
// buffer; the filters ask for files they have just made.
void NoteTempPathTooLong(FILE* out, FilterSession& session) {
  for (const ServiceCall& call : session.GetHost().Log().Calls()) {
    // Only a call that answered "0" by itself is of interest; those marked forced say nothing
    // about the path's length. One note is enough, hence the return after printing.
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

// An all-zero rectangle counts as empty, which callers take as no frame being set.
bool FrameIsEmpty(const RECT& frame) {
  return frame.right <= frame.left || frame.bottom <= frame.top;
}

// The import was announced but ended without a status: the rows the filter
// read before its data ended are all it delivered.
void NoteImageDataEndedEarly(FILE* out, FilterSession& session) {
  const CallbackRecorder& callbacks = session.GetHost().Callbacks();
  const FilterRecord& record = session.Record();
  bool begun = false;
  // Counts only a begin call that was answered with a nonzero result. Without one the import never
  // started, and missing rows need another explanation.
  for (const RowCall& call : callbacks.RowCalls()) begun = begun || (call.begin && call.result);
  if (!begun || record.status != 0) return;
  size_t rows = callbacks.Image().DeliveredRows();
  // With a frame set, the record's height is not the number of rows to expect, so no total is
  // given.
  if (FrameIsEmpty(record.frameRect))
    fprintf(out, "note: the image data ended early: %zu of the %d rows arrived\n", rows,
            record.height);
  else
    fprintf(out, "note: the image data ended early: %zu rows of the frame arrived\n", rows);
}

// Looks at the record's own bytes, not at the file name. The null and size tests must come before
// memcmp.
bool IsPdf(const FilterRecord& record) {
  return record.fileData && record.fileSize >= 4 && memcmp(record.fileData, "%PDF", 4) == 0;
}

// Of a PDF, the options and info commands answer StatusUnsupported only for
// a page whose box the 16.16 fixed-point page geometry cannot hold, or one
// without area.
void NotePageTooLarge(FILE* out, const FilterRecord& record, uint32_t command) {
  if (record.status != StatusUnsupported || !IsPdf(record)) return;
  // The same status from another command does not point to the page's size, so it gets no note.
  if (command != CmdOptions && command != CmdGetInfo) return;
  fprintf(out,
          "note: the PDF filter holds page sizes in 16.16 fixed point: a page of 32768 points "
          "or more on a side, or one without width or height, cannot be placed\n");
}

// Bytes of a 24-bit raster whose rows are padded to four bytes.
int64_t RasterBytes(int32_t width, int32_t height) {
  // Adding 3 and clearing the low two bits rounds up to a multiple of four: a width of 5 needs 15
  // bytes and takes 16. The 64-bit arithmetic keeps large sizes from overflowing before they are
  // compared with a limit.
  return ((3 * int64_t{width} + 3) & ~int64_t{3}) * height;
}

// A PDF import refused for memory asked for a preview raster beyond the
// filter's limits: the info answer gave its size.
void NotePreviewTooLarge(FILE* out, const FilterRecord& record) {
  if (record.status != StatusNoMemory || !IsPdf(record)) return;
  int64_t bytes = RasterBytes(record.width, record.height);
  // A raster within all three limits was refused for some other reason, so the note would mislead.
  if (record.width <= kMaxRasterSide && record.height <= kMaxRasterSide && bytes <= kMaxRasterBytes)
    return;
  fprintf(out,
          "note: the preview would be %d x %d pixels (%lld MB); the PDF filter renders up to "
          "%lld pixels a side and %lld MB: choose a lower --dpi\n",
          record.width, record.height, (long long)(bytes >> 20), (long long)kMaxRasterSide,
          (long long)(kMaxRasterBytes >> 20));
}

// An EPS image refused for memory lies beyond the EPS filter's limits.
void NoteImageTooLarge(FILE* out, const FilterRecord& record) {
  // The opposite PDF test to NotePreviewTooLarge, so at most one of the two notes appears.
  if (record.status != StatusNoMemory || IsPdf(record)) return;
  fprintf(out,
          "note: the EPS filter takes images of up to %d x %d pixels and %lld MB of rows; this "
          "one is larger, or its rows would not fit in 32-bit sizes\n",
          kMaxImageWidth, kMaxImageHeight, (long long)(kMaxImageBytes >> 20));
}

// Compares by length, as the file is binary and may hold zero bytes at which a string search would
// stop. Text longer than the bytes is never found.
bool Contains(std::span<const uint8_t> bytes, const char* text) {
  size_t length = strlen(text);
  for (size_t at = 0; at + length <= bytes.size(); ++at)
    if (memcmp(bytes.data() + at, text, length) == 0) return true;
  return false;
}

}  // namespace

// A changed input explains any failure, and what else was seen came of it.
void PrintFailureNotes(FILE* out, FilterSession& session, uint32_t command) {
  if (session.InputChanged()) return NoteInputChanged(out, session);
  NoteTempPathTooLong(out, session);
  // Each note tests its own condition and prints nothing when it does not hold. The two limited to
  // CmdImport explain rows and preview rasters, which belong to an import.
  if (command == CmdImport) NoteImageDataEndedEarly(out, session);
  NotePageTooLarge(out, session.Record(), command);
  if (command == CmdImport) NotePreviewTooLarge(out, session.Record());
  NoteImageTooLarge(out, session.Record());
}

bool ReportResult(FilterSession& session, uint32_t command, const char* name, int result) {
  PrintCommandResult(stdout, name, result, session.Record());
  // The notes go to stderr, apart from the result on stdout. A failed release gets none.
  if (result == 0 && command != CmdRelease) PrintFailureNotes(stderr, session, command);
  return result != 0;
}

bool RunAndReport(FilterSession& session, uint32_t command, const char* name) {
  // Run has finished before ReportResult starts, so the record already holds the status of this
  // command.
  return ReportResult(session, command, name, session.Run(command));
}

bool AnsweredAnImage(FilterSession& session, const char* who, const char* hint) {
  const FilterRecord& record = session.Record();
  // Only a PDF whose width and height are both 0 is turned down; anything else passes. IsPdf also
  // ensures that fileData is not null before the span below is made.
  if (!IsPdf(record) || record.width != 0 || record.height != 0) return true;
  std::span<const uint8_t> bytes(record.fileData, record.fileSize);
  // Searching the raw bytes for the name only chooses the message; the answer is false either way.
  if (Contains(bytes, "/Encrypt"))
    fprintf(stderr,
            "%s: the document is protected by a password, and the filter answered no "
            "page without it: %s\n",
            who, hint);
  else
    fprintf(stderr, "%s: the filter answered no page size for this document\n", who);
  return false;
}

void PrintImportOutcome(const Host& host) {
  PrintDelivery(stdout, host.Callbacks());
  PrintWarnings(stderr, host.Callbacks());
  PrintOutputFiles(stdout, host.TempFiles());
}

PngDensity DensityOf(const FilterRecord& record) {
  return {record.xResolution, record.yResolution};
}

bool SaveDeliveredPng(const CallbackRecorder& callbacks, PngDensity density, StagedOutputs& outputs,
                      const std::string& path, const char* who) {
  std::string error;
  std::string staged = outputs.Stage(path, &error);
  // When WritePng fails, the temporary file stays listed in outputs, so the caller must not commit
  // after a false; the destructor of outputs then removes it.
  if (staged.empty() || !WritePng(staged, callbacks.Image(), &error, density)) {
    // The error may name the temporary file, which means nothing to the user, so the final name is
    // put in its place.
    fprintf(stderr, "%s: %s\n", who, outputs.WithFinalNames(error).c_str());
    return false;
  }
  const RowImage& image = callbacks.Image();
  printf("wrote %s: %d x %lld\n", path.c_str(), image.Width(), (long long)image.Height());
  return true;
}

// Commit stops at the first file it cannot rename; those renamed before it keep their final names.
bool CommitOutputs(StagedOutputs& outputs, const char* who) {
  std::string error;
  if (outputs.Commit(&error)) return true;
  fprintf(stderr, "%s: %s\n", who, error.c_str());
  return false;
}
