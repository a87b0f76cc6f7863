// SPDX-License-Identifier: GPL-2.0-or-later
#include "pixplace_checks.h"

#include <set>

#include "fuzz_check.h"
#include "read_bytes.h"

namespace {

constexpr int32_t kMaxPaletteEntries = 256;

bool IsPixplaceStatus(int32_t status) {
  return status == 0 || status == StatusNoMemory || status == StatusUnsupported ||
         status == StatusNotRecognized || status == StatusReadError;
}

bool IsPreview(const CommandRun& run) { return run.after.flags & FlagPreview; }

void CheckStatus(const CommandRun& run) {
  FUZZ_CHECK(IsPixplaceStatus(run.after.status), "a status the EPS filter never sets");
  if (run.before.status != 0) FUZZ_CHECK(run.after.status != 0, "the status was cleared");
  if (run.before.status == 0 && run.after.status != 0)
    FUZZ_CHECK(run.result == 0, "a failure with a status is reported as success");
}

// The palette of an info answer is readable, as long as it says; CmdRelease
// clears the palette but not its size, so only a command that gave the
// answer is held to it.
void CheckPaletteBlock(const FilterRecord& record) {
  FUZZ_CHECK(record.paletteSize >= 0 && record.paletteSize <= kMaxPaletteEntries,
             "paletteSize outside 0..256");
  if (record.paletteSize == 0) return;
  FUZZ_CHECK(record.palette != nullptr, "palette entries without a palette");
  ReadEveryByte(record.palette, 3 * size_t(record.paletteSize));
}

// The extra data is readable as far as its size word says.
void CheckExtraData(const FilterRecord& record) {
  if (!record.extraData) return;
  const uint8_t* extra = static_cast<const uint8_t*>(record.extraData);
  uint32_t size = extra[0] | extra[1] << 8 | extra[2] << 16 | uint32_t(extra[3]) << 24;
  FUZZ_CHECK(size >= 12, "extra data shorter than its header");
  ReadEveryByte(extra, size);
}

// 8-bit images come with a grey ramp of 256 entries, 1-bit ones with black
// and white, all others without a palette.
void CheckPalette(const FilterRecord& record) {
  int32_t depth = record.bitsPerPixel;
  if (depth != 8 && depth != 1) {
    FUZZ_CHECK(record.paletteSize == 0 && !record.palette, "a palette for a depth without one");
    return;
  }
  int32_t entries = depth == 8 ? 256 : 2;
  FUZZ_CHECK(record.paletteSize == entries && record.palette, "the palette is missing");
  for (int32_t i = 0; i < entries; ++i) {
    uint8_t level = uint8_t(i * 255 / (entries - 1));
    const uint8_t* entry = record.palette + 3 * i;
    FUZZ_CHECK(entry[0] == level && entry[1] == level && entry[2] == level,
               "the palette is not a grey ramp");
  }
}

void CheckInfoAnswer(const CommandRun& run) {
  const FilterRecord& record = run.after;
  if (IsPreview(run)) return;  // the host's own filter answered
  FUZZ_CHECK(record.rowBitsPerPixel == record.bitsPerPixel, "row depth differs from depth");
  FUZZ_CHECK(record.infoA == 1 && record.infoB == 1 && record.infoC == 0 && record.infoD == 1,
             "info answer values");
  CheckPalette(record);
}

void CheckGetInfo(const CommandRun& run) {
  FUZZ_CHECK(run.rows.empty(), "rows delivered for CmdGetInfo");
  if (run.before.status == 0)
    FUZZ_CHECK((run.result != 0) == (run.after.status == 0), "result and status disagree");
  if (run.result != 0) {
    CheckInfoAnswer(run);
    CheckPaletteBlock(run.after);
  } else if (!IsPreview(run)) {
    FUZZ_CHECK(SameButStatus(run.before, run.after), "a failed CmdGetInfo changed the record");
  }
}

void CheckBeginCall(const CommandRun& run, const RowsCall& call) {
  FUZZ_CHECK(call.rowCount == 0, "rows before the begin call");
  FUZZ_CHECK(call.data == run.address, "the begin call does not hand over the record");
  FUZZ_CHECK(call.firstRow == 0 && call.zero == 0 && call.width == 0 && call.bytesPerRow == 0 &&
                 call.percent == 0,
             "the begin call's other arguments are not 0");
  if (call.answer == 0) {
    FUZZ_CHECK(run.rows.size() == 1, "rows after a refused begin call");
    FUZZ_CHECK(run.result == 0, "an import whose begin call was refused succeeded");
    FUZZ_CHECK(run.after.status == call.statusThen, "a refused begin call set a status");
  }
}

// Rows are laid out by the depth the record held when the import started;
// a record without one takes the file's.
int32_t RowDepth(const CommandRun& run) {
  return run.before.rowBitsPerPixel != 0 ? run.before.rowBitsPerPixel : run.after.rowBitsPerPixel;
}

// One row per call, each row once, no padding, within the image just
// described.
void CheckRowCall(const CommandRun& run, const RowsCall& call, const RowsCall& first) {
  const FilterRecord& record = run.after;
  FUZZ_CHECK(call.rowCount == 1, "not one row per call");
  FUZZ_CHECK(call.data != nullptr, "a row without data");
  FUZZ_CHECK(call.zero == 0, "the third argument is not 0");
  FUZZ_CHECK(call.width >= 1 && call.width <= record.width, "a row wider than the image");
  FUZZ_CHECK(call.width == first.width, "rows of different widths");
  int64_t rowBits = int64_t{call.width} * RowDepth(run);
  FUZZ_CHECK(call.bytesPerRow == (rowBits + 7) / 8, "bytesPerRow is not the row's size");
  FUZZ_CHECK(call.firstRow >= 0 && call.firstRow <= record.height, "a row beyond the image");
  // Rounded to the nearest, the share reaches 100 before the last of 200
  // rows or more.
  FUZZ_CHECK(call.percent >= first.percent && call.percent <= 100, "percent out of order");
}

// Once every row is delivered, row k of n came with k * 100 / n rounded to
// the nearest.
void CheckPercents(const CommandRun& run) {
  int64_t rows = int64_t(run.rows.size()) - 1;
  for (int64_t k = 0; k < rows; ++k)
    FUZZ_CHECK(run.rows[size_t(k) + 1].percent == (200 * k + rows) / (2 * rows),
               "percent is not the share of rows done");
}

void CheckRows(const CommandRun& run) {
  if (run.rows.empty()) {
    FUZZ_CHECK(run.result == 0, "an import without the begin call succeeded");
    return;
  }
  CheckBeginCall(run, run.rows[0]);
  std::set<int32_t> delivered;
  for (size_t i = 1; i < run.rows.size(); ++i) {
    const RowsCall& call = run.rows[i];
    FUZZ_CHECK(call.userData == run.after.userData, "userData is not the record's");
    CheckRowCall(run, call, run.rows[1]);
    FUZZ_CHECK(i > 1 || call.percent == 0, "the first row's percent is not 0");
    FUZZ_CHECK(delivered.insert(call.firstRow).second, "a row delivered twice");
  }
  FUZZ_CHECK(int64_t(delivered.size()) <= run.after.height, "more rows than the image has");
  if (run.result != 0) CheckPercents(run);
}

// A preview comes from the host's own filter: no rows, its picture in
// importResult.
void CheckPreviewImport(const CommandRun& run, const PictureStore& pictures) {
  FUZZ_CHECK(run.rows.empty(), "rows delivered for a preview import");
  if (run.after.flags & FlagBit7) FUZZ_CHECK(run.result == 0, "FlagBit7 did not refuse");
  if (run.result != 0)
    FUZZ_CHECK(pictures.Find(run.after.importResult) != nullptr, "no picture for importResult");
}

// The image is described once the begin call is made, and after a preview
// import that succeeded.
void CheckImport(const CommandRun& run, const PictureStore& pictures) {
  if (IsPreview(run))
    CheckPreviewImport(run, pictures);
  else
    CheckRows(run);
  if (!run.rows.empty() || (IsPreview(run) && run.result != 0)) CheckPaletteBlock(run.after);
  CheckExtraData(run.after);
}

void CheckRelease(const CommandRun& run) {
  FUZZ_CHECK(run.result == 1, "CmdRelease did not return 1");
  FUZZ_CHECK(!run.after.palette && !run.after.extraData, "CmdRelease left something attached");
  FUZZ_CHECK(run.rows.empty(), "rows delivered for CmdRelease");
}

void CheckOtherCommand(const CommandRun& run) {
  FUZZ_CHECK(run.result == 1, "a command without work did not return 1");
  FUZZ_CHECK(SameRecord(run.before, run.after), "a command without work changed the record");
  FUZZ_CHECK(run.rows.empty(), "rows delivered for a command without work");
}

}  // namespace

void CheckPixplaceCommand(const CommandRun& run, const PictureStore& pictures) {
  CheckStatus(run);
  FUZZ_CHECK(run.progress.empty(), "the EPS filter called progressProc");
  switch (run.command) {
    case CmdGetInfo:
      CheckGetInfo(run);
      break;
    case CmdImport:
      CheckImport(run, pictures);
      break;
    case CmdRelease:
      CheckRelease(run);
      break;
    default:
      CheckOtherCommand(run);
      break;
  }
}
