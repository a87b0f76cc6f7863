// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/callback_recorder.h"

#include <stdint.h>

#include "rgb_row.h"

namespace {

// Checks and logs the row and progress calls a filter makes, and builds an image from the rows.
// PutRows treats a call with rowCount 0 as the start of an image and passes the others to Rows,
// which needs a successful Begin first. Rows stay in image_, or, for 24 and 32 bits once
// StreamRows has set a stream, go to a PNG file as their turn comes. FinishStream then writes what
// is left. Broken rules are collected as texts in errors_.
constexpr int32_t kMaxPaletteEntries = 256;

std::string Num(int64_t value) { return std::to_string(value); }

}  // namespace

void CallbackRecorder::Error(std::string text) { errors_.push_back(std::move(text)); }

// The call joins rowCalls_ with its result even when it is refused or breaks a rule. A refused
// call leaves the image and errors_ untouched.
int CallbackRecorder::PutRows(const void* data, const RowCall& in, bool refuse) {
  RowCall call = in;
  call.begin = call.rowCount == 0;
  if (refuse) {
    call.result = 0;
  } else if (!record_) {
    Error("putRowsProc called outside a command");
    call.result = 0;
  } else {
    call.result = call.begin ? Begin(data, call) : Rows(data, call);
  }
  rowCalls_.push_back(call);
  return call.result;
}

// On a begin call data must be the record itself. The image and begun_ change only after the last
// check, so a rejected begin call leaves an earlier image in place.
int CallbackRecorder::Begin(const void* data, const RowCall& call) {
  if (data != record_) {
    Error("begin call: data is not the record");
    return 0;
  }
  if (call.zero || call.width || call.bytesPerRow || call.percent) {
    Error("begin call: row arguments are not 0");
    return 0;
  }
  if (call.userData != record_->userData) {
    Error("begin call: userData " + Num(call.userData) + " is not the record's");
    return 0;
  }
  int32_t depth = record_->rowBitsPerPixel;
  if (depth < 1 || depth > 32) {
    Error("begin call: rowBitsPerPixel " + Num(depth) + " is not a depth");
    return 0;
  }
  // Rows already in the file cannot be taken back, so a new image is accepted only while none has
  // been written.
  if (stream_ && stream_->Rows() > 0) {
    Error("begin call: a second image after rows of the first were written");
    return 0;
  }
  std::vector<uint8_t> palette;
  if (!CopyPalette(&palette)) return 0;
  image_.Reset(depth, std::move(palette));
  begun_ = true;
  return 1;
}

bool CallbackRecorder::CopyPalette(std::vector<uint8_t>* palette) {
  int32_t entries = record_->paletteSize;
  if (entries == 0) return true;
  if (entries < 0 || entries > kMaxPaletteEntries) {
    Error("begin call: paletteSize " + Num(entries) + " is outside 0..256");
    return false;
  }
  if (!record_->palette) {
    Error("begin call: paletteSize " + Num(entries) + " without a palette");
    return false;
  }
  // Three bytes per entry, at most 768. The image gets its own copy, so later changes to the
  // record's palette do not reach it.
  palette->assign(record_->palette, record_->palette + entries * 3);
  return true;
}

int CallbackRecorder::Rows(const void* data, const RowCall& call) {
  if (!begun_) {
    Error("rows delivered before the begin call");
    return 0;
  }
  if (!CheckRowArguments(data, call)) return 0;
  // The first accepted row call fixes the width; CheckRowArguments holds the later ones to it.
  if (image_.Empty()) image_.SetWidth(call.width);
  const uint8_t* bytes = (const uint8_t*)data;
  for (int32_t i = 0; i < call.rowCount; ++i) {
    int32_t number = call.firstRow + i;
    // A repeated row is noted but does not fail the call. A kept row is replaced, while one
    // already written to the file is left out by StreamRow.
    if (image_.Has(number)) Error("row " + Num(number) + " delivered twice");
    // bytesPerRow may include padding: 5 pixels of 24 bits need 15 bytes, and with bytesPerRow 16
    // the next row starts one byte after them.
    const uint8_t* row = bytes + (size_t)i * call.bytesPerRow;
    if (Streaming())
      StreamRow(number, row);
    else
      image_.PutRow(number, row);
  }
  return 1;
}

// Images of other depths stay in image_ even with a stream set, and FinishStream writes them with
// WritePng.
bool CallbackRecorder::Streaming() const {
  const int32_t depth = image_.BitsPerPixel();
  return stream_ && (depth == 24 || depth == 32);
}

// Only prepares the stream. The file is made when the first row arrives, because its width is not
// known earlier.
void CallbackRecorder::StreamRows(const std::string& path) {
  streamPath_ = path;
  stream_ = std::make_unique<PngStream>();
}

// Null bytes give a white row, which FinishStream uses for rows that never came. rgbRow_ is reused
// from row to row.
bool CallbackRecorder::WriteStreamed(PngStream* stream, const uint8_t* bytes) {
  rgbRow_.resize((size_t)image_.Width() * 3);
  if (bytes)
    RowToRgb(image_, bytes, rgbRow_.data());
  else
    std::fill(rgbRow_.begin(), rgbRow_.end(), 0xFF);
  return stream->Write(rgbRow_.data());
}

// The first row opens the file; each row in its turn is written with the
// kept rows that follow it.
void CallbackRecorder::StreamRow(int32_t number, const uint8_t* bytes) {
  if (!stream_->IsOpen()) {
    std::string error;
    if (!stream_->Open(streamPath_, image_.Width(), {record_->xResolution, record_->yResolution},
                       &error)) {
      Error("the PNG file cannot be made: " + error);
      // Without a stream, Streaming() turns false, so this row and the following ones are kept and
      // FinishStream tries WritePng on the same path.
      stream_.reset();
      image_.PutRow(number, bytes);
      return;
    }
    // The first row delivered becomes the top of the file, whatever its number; lower numbers that
    // come later are left out.
    nextStreamed_ = number;
  }
  if (number < nextStreamed_) {
    Error("row " + Num(number) + " came after the rows below it were written: left out");
    return;
  }
  if (number > nextStreamed_) {
    image_.PutRow(number, bytes);
    return;
  }
  // The result is not looked at here, since a failed write makes Finish report the failure.
  WriteStreamed(stream_.get(), bytes);
  image_.MarkStreamed(number);
  // If rows 0, 2, 1 arrive, row 2 is kept until row 1 is written; this loop then writes it and
  // stops at 3. The row must be written before MarkStreamed, which lets go of the bytes kept
  // points to.
  for (++nextStreamed_; const std::vector<uint8_t>* kept = image_.Row(int32_t(nextStreamed_));
       ++nextStreamed_) {
    WriteStreamed(stream_.get(), kept->data());
    image_.MarkStreamed(int32_t(nextStreamed_));
  }
}

// Rows written here stay kept, since the rows between them were not
// delivered.
bool CallbackRecorder::FinishStream(PngDensity density, std::string* error) {
  // Taking the stream out of the member ends streaming and closes the file on return, also after a
  // failure. density matters only for WritePng, as an opened stream was given the record's
  // resolution at its start.
  std::unique_ptr<PngStream> stream = std::move(stream_);
  if (!stream || !stream->IsOpen()) return WritePng(streamPath_, image_, error, density);
  // Gaps are filled in order: with row 0 written and row 3 kept, rows 1 and 2 go out white before
  // row 3.
  for (; nextStreamed_ <= image_.LastRow(); ++nextStreamed_) {
    const std::vector<uint8_t>* kept = image_.Row(int32_t(nextStreamed_));
    WriteStreamed(stream.get(), kept ? kept->data() : nullptr);
  }
  return stream->Finish(error);
}

// Reports the first rule broken and leaves the image alone. The sums are done in 64 bits so that
// they cannot wrap: firstRow 2147483647 passes with one row and fails with two.
bool CallbackRecorder::CheckRowArguments(const void* data, const RowCall& call) {
  std::string problem;
  // This is -1 when the size does not fit in 32 bits, which the width check below turns into an
  // error.
  int64_t rowBytes = RowImage::RowBytes(call.width, image_.BitsPerPixel());
  if (!data) {
    problem = "data is null";
  } else if (call.rowCount < 0 || call.firstRow < 0 ||
             (int64_t)call.firstRow + call.rowCount - 1 > INT32_MAX) {
    problem = "rows " + Num(call.firstRow) + " + " + Num(call.rowCount) + " are out of range";
  } else if (call.zero != 0) {
    problem = "third argument is " + Num(call.zero) + ", not 0";
  } else if (call.width < 1 || rowBytes < 1) {
    problem = "width " + Num(call.width) + " is not a width";
  } else if (!image_.Empty() && call.width != image_.Width()) {
    problem = "width " + Num(call.width) + " differs from " + Num(image_.Width());
  } else if (call.bytesPerRow < rowBytes) {
    problem = "bytesPerRow " + Num(call.bytesPerRow) + " is below " + Num(rowBytes);
  } else if ((int64_t)call.bytesPerRow * call.rowCount > INT32_MAX) {
    problem = "rows of " + Num(call.bytesPerRow) + " bytes are too large";
  } else if (call.percent < 0 || call.percent > 100) {
    problem = "percent " + Num(call.percent) + " is outside 0..100";
  } else if (call.userData != record_->userData) {
    problem = "userData " + Num(call.userData) + " is not the record's";
  }
  if (problem.empty()) return true;
  Error("row call: " + problem);
  return false;
}

// The call is logged before it is checked, so calls that break a rule are in progressCalls_ too.
// The null test comes first because the next one reads the record.
void CallbackRecorder::Progress(const ProgressCall& call) {
  progressCalls_.push_back(call);
  if (!record_) {
    Error("progressProc called outside a command");
  } else if (call.progressData != record_->progressData) {
    Error("progress call: progressData " + Num(call.progressData) + " is not the record's");
  } else if (call.percent < 0 || call.percent > 100) {
    Error("progress call: percent " + Num(call.percent) + " is outside 0..100");
  }
}
