// SPDX-License-Identifier: GPL-2.0-or-later
#include "pageplace_checks.h"

#include "filter_api/host_services.h"
#include "fuzz_check.h"

namespace {

// Judges one finished command from the record copies taken before and after it, its result, and
// the rows and progress calls logged meanwhile. CheckPageplaceCommand first applies the status
// rules that hold for every command, then the rules of the one command that ran, and last compares
// the library's live handles with the counts taken before the placement. The import rules build on
// each other: begin call, then rows, then the file handed to the host.
constexpr int32_t kBeginRow = 4;
constexpr int32_t kRowsPercent = 50;

bool SameHandles(const PlacedTestCounts& a, const PlacedTestCounts& b) {
  return a.documents == b.documents && a.pages == b.pages && a.paths == b.paths &&
         a.ports == b.ports && a.devices == b.devices && a.downloadContexts == b.downloadContexts &&
         a.frameDepth == b.frameDepth;
}

bool IsPreview(const CommandRun& run) { return run.after.flags & FlagPreview; }

// Widened before subtracting, since INT_MIN to INT_MAX is 4294967295, too large for int32_t. The
// absolute value lets a frame with swapped edges count: 100 to 0 is 100 wide.
int64_t Distance(int32_t from, int32_t to) {
  int64_t extent = int64_t{to} - from;
  return extent < 0 ? -extent : extent;
}

void CheckStatus(const CommandRun& run) {
  FUZZ_CHECK(run.after.status == 0 || FilterStatusName(run.after.status),
             "a status outside the host's table");
  // A status set by an earlier command may change to another failure but not return to 0; a caller
  // that wants a fresh start resets it between commands.
  if (run.before.status != 0) FUZZ_CHECK(run.after.status != 0, "the status was cleared");
  // Limited to failures that arise in this command: CmdRelease after a failed import still carries
  // the old status, yet has to return 1.
  if (run.before.status == 0 && run.after.status != 0)
    FUZZ_CHECK(run.result == 0, "a failure with a status is reported as success");
}

void CheckNoCalls(const CommandRun& run) {
  FUZZ_CHECK(run.rows.empty(), "rows delivered outside an import");
  FUZZ_CHECK(run.progress.empty(), "progress reported outside an import");
}

void CheckInfoAnswer(const CommandRun& run) {
  const FilterRecord& record = run.after;
  FUZZ_CHECK(record.bitsPerPixel == 24 && record.rowBitsPerPixel == 24, "depth is not 24");
  FUZZ_CHECK(record.paletteSize == 0 && record.palette == run.before.palette,
             "the palette fields were touched");
  FUZZ_CHECK(record.xResolution == 0 && record.yResolution == 0, "info resolution is not 0");
  FUZZ_CHECK(record.infoA == 1 && record.infoB == 1 && record.infoC == 0 && record.infoD == 1,
             "info answer values");
}

void CheckGetInfo(const CommandRun& run, bool locked) {
  CheckNoCalls(run);
  FUZZ_CHECK(run.result == (run.after.status == 0 ? 1 : 0), "result and status disagree");
  // A locked document may succeed with the answer fields unset. The check is skipped, not
  // reversed, because a caller may set locked merely on finding "/Encrypt" in the bytes.
  if (run.result == 1 && !locked) CheckInfoAnswer(run);
}

void CheckBeginCall(const CommandRun& run, const RowsCall& call) {
  FUZZ_CHECK(call.rowCount == 0, "rows before the begin call");
  FUZZ_CHECK(call.data == run.address, "the begin call does not hand over the record");
  FUZZ_CHECK(call.firstRow == kBeginRow, "the begin call's first row is not 4");
  FUZZ_CHECK(call.zero == 0 && call.width == 0 && call.bytesPerRow == 0 && call.percent == 0,
             "the begin call's other arguments are not 0");
}

// The whole preview in one call: rows padded to four bytes, three bytes a
// pixel; without FlagPreview the image the info answer describes, with it
// no larger than the frame.
void CheckRowsCall(const CommandRun& run, const RowsCall& call) {
  const FilterRecord& record = run.after;
  FUZZ_CHECK(call.data != nullptr, "rows without data");
  FUZZ_CHECK(call.firstRow == 0 && call.zero == 0, "the rows do not start at row 0");
  FUZZ_CHECK(call.rowCount >= 1 && call.width >= 1, "a preview without pixels");
  // Width 5 needs 15 bytes, so 16 or 20 pass, while 15 is unpadded and 12 too short. The 64-bit
  // product keeps a huge width from overflowing.
  FUZZ_CHECK(call.bytesPerRow % 4 == 0 && call.bytesPerRow >= 3 * int64_t{call.width},
             "bytesPerRow does not hold a padded row");
  FUZZ_CHECK(call.percent == kRowsPercent, "the rows' percent is not 50");
  // A frame with no width or height admits no rows at all, as at least one pixel is required
  // above; such a preview has to fail before its rows call.
  if (IsPreview(run)) {
    FUZZ_CHECK(call.width <= Distance(record.frameRect.left, record.frameRect.right) &&
                   call.rowCount <= Distance(record.frameRect.top, record.frameRect.bottom),
               "a preview larger than the frame");
  } else {
    FUZZ_CHECK(call.width == record.width && call.rowCount == record.height,
               "the rows are not the image the record describes");
  }
}

void CheckDelivery(const CommandRun& run) {
  // Fewer calls are allowed, for an import that fails before the begin call or is refused there.
  FUZZ_CHECK(run.rows.size() <= 2, "more than a begin call and one call of rows");
  for (const RowsCall& call : run.rows)
    FUZZ_CHECK(call.userData == run.after.userData, "userData is not the record's");
  if (!run.rows.empty()) CheckBeginCall(run, run.rows[0]);
  if (run.rows.size() == 2) {
    FUZZ_CHECK(run.rows[0].answer == 1, "rows after a refused begin call");
    CheckRowsCall(run, run.rows[1]);
  }
  bool delivered = run.rows.size() == 2 && run.rows[0].answer == 1 && run.rows[1].answer == 1;
  // One direction only: an import whose rows were accepted may still fail afterwards.
  if (run.result == 1) FUZZ_CHECK(delivered, "an import that delivered no preview succeeded");
}

// The output file is handed over, and tempFileRef names it, only when the
// import is not a preview.
void CheckOutputFile(const CommandRun& run, const TempFileStore& files) {
  if (IsPreview(run)) {
    FUZZ_CHECK(run.after.tempFileRef == run.before.tempFileRef, "a preview touched tempFileRef");
    return;
  }
  if (run.result != 1) return;
  FUZZ_CHECK(run.after.tempFileRef != nullptr, "no output file after an import");
  TempFileId id = *static_cast<const TempFileId*>(run.after.tempFileRef);
  // Only the newest output counts, so a second import in the same placement has to replace the
  // reference left by the first.
  FUZZ_CHECK(!files.Outputs().empty() && files.Outputs().back().id == id,
             "tempFileRef names a file the host was not handed");
  FUZZ_CHECK(!files.OutputBytes(files.Outputs().back()).empty(), "the output file is empty");
}

void CheckImport(const CommandRun& run, const TempFileStore& files) {
  // A refused callback therefore has to leave a status too, since result 0 with status 0 fails
  // here.
  FUZZ_CHECK(run.result == (run.after.status == 0 ? 1 : 0), "result and status disagree");
  // Holds for failed imports as well, and has to precede the access to progress[0].
  FUZZ_CHECK(run.progress.size() == 1, "progressProc not called once");
  FUZZ_CHECK(
      run.progress[0].percent == 100 && run.progress[0].progressData == run.after.progressData,
      "the progress call is not 100 with the record's progressData");
  CheckDelivery(run);
  CheckOutputFile(run, files);
}

void CheckOptions(const CommandRun& run) {
  CheckNoCalls(run);
  FUZZ_CHECK(run.result == 1, "CmdOptions without a dialog did not return 1");
  FUZZ_CHECK(SameRecord(run.before, run.after), "CmdOptions without a dialog changed the record");
}

void CheckRelease(const CommandRun& run) {
  CheckNoCalls(run);
  FUZZ_CHECK(run.result == 1, "CmdRelease did not return 1");
  // Required even when no import ran before or the host failed to release the file.
  FUZZ_CHECK(run.after.tempFileRef == nullptr, "CmdRelease left tempFileRef");
}

void CheckUnknownCommand(const CommandRun& run) {
  CheckNoCalls(run);
  // Here 0 comes without a status, because the record has to stay unchanged.
  FUZZ_CHECK(run.result == 0, "an unknown command did not return 0");
  FUZZ_CHECK(SameRecord(run.before, run.after), "an unknown command changed the record");
}

}  // namespace

void CheckPageplaceCommand(const CommandRun& run, const PlacementContext& context) {
  CheckStatus(run);
  switch (run.command) {
    case CmdGetInfo:
      CheckGetInfo(run, context.locked);
      break;
    case CmdImport:
      CheckImport(run, *context.files);
      break;
    case CmdOptions:
      CheckOptions(run);
      break;
    case CmdRelease:
      CheckRelease(run);
      break;
    default:
      CheckUnknownCommand(run);
      break;
  }
  // Compared after each command, not just the release, so no document or page may stay open
  // between CmdGetInfo and CmdImport.
  FUZZ_CHECK(SameHandles(PlacedTestGetCounts(), context.handles),
             "a library handle outlived the command");
}
