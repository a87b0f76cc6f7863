// SPDX-License-Identifier: GPL-2.0-or-later
#include "case_runner.h"

#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "cpu_time.h"
#include "extra_data_files.h"
#include "filter_driver.h"
#include "placedpdf/testing.h"
#include "message_boxes.h"
#include "sanitized_build.h"

namespace {

// Runs a case through a CaseRun: its constructor writes the input, loads the filter and notes the
// object counts, Run sends one step and checks it, and Release ends the case. All steps share one
// FilterRecord, so a command sees what the one before left in it. The host's logs only get
// compared from the length they had before the call. A failed check, even an ASSERT inside a
// helper, does not stop the remaining steps or the release.
std::string StatusText(int32_t status) {
  const char* name = FilterStatusName(status);
  return (name ? std::string(name) + " " : std::string()) + "(" + std::to_string(status) + ")";
}

// A command without a name here appears as its number.
std::string CommandText(const Step& step) {
  std::string text = step.command == CmdImport    ? "CmdImport"
                     : step.command == CmdGetInfo ? "CmdGetInfo"
                     : step.command == CmdOptions ? "CmdOptions"
                                                  : std::to_string(step.command);
  if (step.flags & FlagPreview) text += " with FlagPreview";
  if (step.flags & FlagNoDialog) text += " with FlagNoDialog";
  if (step.flags & FlagScaleToFrame) text += " with FlagScaleToFrame";
  return text;
}

class CaseRun {
 public:
  explicit CaseRun(const MalformedCase& testCase) : kind_(testCase.filter) {
    const Bytes bytes = testCase.make(scratch_);
    const std::string path = scratch_.Path(kind_ == FilterKind::Pdf ? "input.pdf" : "input.eps");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the filter can open it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    EXPECT_TRUE(driver_.Load(kind_ == FilterKind::Pdf ? PAGEPLACE_PATH : PIXPLACE_PATH))
        << driver_.Error();
    record_ = driver_.RecordForBytes(bytes, path);
    // Watched once the filter is loaded: a thread started while a DLL loads
    // waits for the loader.
    messageBoxes_ = std::make_unique<MessageBoxes>();
    // Release compares with these counts instead of with zero, so objects that were alive before
    // the first command are not blamed on the case.
    countsBefore_ = PlacedTestGetCounts();
  }

  void Run(const Step& step) {
    SCOPED_TRACE(CommandText(step));
    const Outcome& want = step.want;
    // Each command starts without a failure, as a host sends it; the filters
    // never clear the field themselves.
    record_->status = 0;
    record_->flags = step.flags;
    record_->frameRect = step.frame;
    // Taken after the step's own inputs are set, so that a later difference comes from the command
    // alone.
    FilterRecord before = *record_;
    size_t rowCalls = host_.Callbacks().RowCalls().size();
    size_t progressCalls = host_.Callbacks().ProgressCalls().size();
    size_t protocolErrors = host_.Callbacks().Errors().size();
    size_t outputs = host_.TempFiles().Outputs().size();
    int messages = messageBoxes_->Count();

    const double start = ProcessSeconds();
    int result = driver_.Call(step.command, record_.get());
    // A step whose seconds are zero has no time limit; other limits are stretched by kSlowdown.
    if (step.seconds) {
      EXPECT_LT(ProcessSeconds() - start, step.seconds * kSlowdown) << "seconds";
    }

    EXPECT_EQ(result, want.result);
    // Compared as text so that a failure shows the name as well as the number; the number is part
    // of the text, so two different codes never compare equal.
    EXPECT_EQ(StatusText(record_->status), StatusText(want.status));
    if (kind_ == FilterKind::Eps && step.command == CmdGetInfo && want.result == 0)
      ExpectOnlyStatusChanged(before);
    if (want.answered) {
      EXPECT_EQ(record_->width, want.width);
      EXPECT_EQ(record_->height, want.height);
    }
    CheckRows(rowCalls, want);
    // The message is evaluated only when the check fails, so back() is not called on an empty list
    // after a clean call.
    EXPECT_EQ(host_.Callbacks().Errors().size(), protocolErrors)
        << "row protocol broken: " << host_.Callbacks().Errors().back();
    CheckProgress(progressCalls, step.command);
    CheckAttached(want, outputs);
    CheckMessage(messages, want);
    // Files that stay must be outputs not yet released; any other entry in the folder is a
    // leftover of the command.
    EXPECT_EQ(FilesInHostFolder(), LiveOutputs()) << "a temporary file was left behind";
  }

  void Release() {
    SCOPED_TRACE("CmdRelease");
    EXPECT_EQ(driver_.Call(CmdRelease, record_.get()), 1);
    EXPECT_EQ(record_->palette, nullptr);
    EXPECT_EQ(record_->extraData, nullptr);
    EXPECT_EQ(record_->tempFileRef, nullptr);
    EXPECT_EQ(FilesInHostFolder(), 0u);
    PlacedTestCounts now = PlacedTestGetCounts();
    EXPECT_EQ(now.documents, countsBefore_.documents);
    EXPECT_EQ(now.pages, countsBefore_.pages);
    EXPECT_EQ(now.paths, countsBefore_.paths);
    EXPECT_EQ(now.ports, countsBefore_.ports);
    EXPECT_EQ(now.devices, countsBefore_.devices);
    EXPECT_EQ(now.downloadContexts, countsBefore_.downloadContexts);
    EXPECT_EQ(now.frameDepth, countsBefore_.frameDepth);
  }

 private:
  // A failed info command of the EPS filter leaves every field but status.
  void ExpectOnlyStatusChanged(FilterRecord before) const {
    // The parameter is a copy, so the one field that may differ can be evened out before the bytes
    // are compared.
    before.status = record_->status;
    EXPECT_EQ(memcmp(&before, record_.get(), sizeof before), 0) << "fields besides status changed";
  }

  // The sum does not depend on how the rows were split: eight calls of one row and one call of
  // eight both satisfy an outcome of 8 rows.
  void CheckRows(size_t firstCall, const Outcome& want) const {
    const std::vector<RowCall>& calls = host_.Callbacks().RowCalls();
    int begins = 0;
    int64_t rows = 0;
    for (size_t i = firstCall; i < calls.size(); ++i) {
      begins += calls[i].begin;
      rows += calls[i].rowCount;
    }
    EXPECT_EQ(begins, want.announced ? 1 : 0) << "begin calls";
    EXPECT_EQ(rows, want.rows) << "rows delivered";
  }

  // The PDF filter reports 100 percent once at the end of every import; the
  // EPS filter reports progress only in its row calls.
  void CheckProgress(size_t firstCall, uint32_t command) const {
    const std::vector<ProgressCall>& calls = host_.Callbacks().ProgressCalls();
    bool once = kind_ == FilterKind::Pdf && command == CmdImport;
    // An ASSERT, because back() below needs the new call to exist.
    ASSERT_EQ(calls.size() - firstCall, once ? 1u : 0u) << "progress calls";
    if (once) {
      EXPECT_EQ(calls.back().percent, 100);
    }
  }

  // The PDF filter hands over its result as an output file, the EPS filter as extra data or a
  // picture. What the outcome does not name must be absent, so an unexpected attachment fails too.
  void CheckAttached(const Outcome& want, size_t outputsBefore) const {
    if (kind_ == FilterKind::Pdf) {
      bool placed = want.attached == Attached::OutputFile;
      EXPECT_EQ(record_->tempFileRef != nullptr, placed) << "output file reference";
      // Must stop here on a mismatch: back() is the output of this step only if exactly one was
      // added.
      ASSERT_EQ(host_.TempFiles().Outputs().size(), outputsBefore + (placed ? 1 : 0));
      if (placed) ExpectEncapsulatedPostScript(host_.TempFiles().Outputs().back());
      return;
    }
    CheckExtraData(want);
    bool picture = want.attached == Attached::Picture;
    EXPECT_EQ(record_->importResult != 0, picture) << "importResult";
    if (picture) {
      EXPECT_NE(host_.Pictures().Find(record_->importResult), nullptr);
    }
  }

  void CheckExtraData(const Outcome& want) const {
    // This also covers an expected picture, which must come without extra data.
    if (want.attached != Attached::ExtraData) {
      EXPECT_EQ(record_->extraData, nullptr) << "extra data attached";
      return;
    }
    ASSERT_NE(record_->extraData, nullptr) << "no extra data attached";
    ExtraDataView view;
    std::string error;
    ASSERT_TRUE(ReadExtraData(static_cast<const uint8_t*>(record_->extraData), &view, &error))
        << error;
    EXPECT_EQ(view.flags, want.extraFlags);
  }

  void ExpectEncapsulatedPostScript(const OutputFile& output) const {
    std::vector<uint8_t> bytes = host_.TempFiles().OutputBytes(output);
    // Ends before the first LF, or takes the whole output if there is none. A CR before the LF
    // would stay in the line and fail the ends_with check.
    std::string firstLine(bytes.begin(), std::find(bytes.begin(), bytes.end(), uint8_t('\n')));
    EXPECT_EQ(firstLine.rfind("%!PS-Adobe-", 0), 0u) << firstLine;
    EXPECT_TRUE(firstLine.ends_with("EPSF-3.0")) << firstLine;
  }

  void CheckMessage(int messagesBefore, const Outcome& want) const {
    int shown = messageBoxes_->Count() - messagesBefore;
    ASSERT_EQ(shown, want.message ? 1 : 0) << "message boxes shown";
    if (want.message) {
      // The count before the call is the index of the first new message: after two earlier boxes,
      // the new one is number 2.
      EXPECT_EQ(messageBoxes_->Text(messagesBefore), want.message);
    }
  }

  // Counts the folder's direct entries; a folder that cannot be opened counts as empty.
  size_t FilesInHostFolder() const {
    std::error_code error;
    auto entries = std::filesystem::directory_iterator(host_.TempFiles().Folder(), error);
    return error ? 0 : size_t(std::distance(begin(entries), end(entries)));
  }

  size_t LiveOutputs() const {
    const std::vector<OutputFile>& outputs = host_.TempFiles().Outputs();
    return size_t(std::count_if(outputs.begin(), outputs.end(),
                                [](const OutputFile& output) { return !output.released; }));
  }

  FilterKind kind_;
  // Declared before driver_, so it is destroyed after the driver.
  std::unique_ptr<MessageBoxes> messageBoxes_;
  TempFolder scratch_;
  FilterDriver driver_;
  // Refers into driver_, which must stay declared above it. record_ comes later and so is
  // destroyed while the driver still exists.
  Host& host_ = driver_.GetHost();
  std::unique_ptr<FilterRecord> record_;
  PlacedTestCounts countsBefore_ = {};
};

}  // namespace

void RunCase(const MalformedCase& testCase) {
  CaseRun run(testCase);
  for (const Step& step : testCase.steps) run.Run(step);
  run.Release();
}
