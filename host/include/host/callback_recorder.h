// SPDX-License-Identifier: GPL-2.0-or-later
// Serves putRowsProc and progressProc for the record a command runs on:
// checks every call against the row protocol, logs it, and collects the
// delivered rows into a RowImage.
#pragma once

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "filter_api/filter_record.h"
#include "host/host_api.h"
#include "host/png_stream.h"
#include "host/row_image.h"

struct HOST_API RowCall {
  bool begin = false;  // rowCount 0: the call that announces the image
  int32_t firstRow = 0;
  int32_t zero = 0;
  int32_t rowCount = 0;
  int32_t width = 0;
  int32_t bytesPerRow = 0;
  int32_t percent = 0;
  uint32_t userData = 0;
  int result = 0;  // what the host answered
};

struct HOST_API ProgressCall {
  int32_t percent = 0;
  uint32_t progressData = 0;
};

class HOST_API CallbackRecorder {
 public:
  // The record the next calls belong to (null between commands).
  void Expect(const FilterRecord* record) { record_ = record; }

  // Checks and stores a call; returns what putRowsProc answers. With
  // refuse set the call is logged and answered 0 without being stored.
  int PutRows(const void* data, const RowCall& call, bool refuse);
  void Progress(const ProgressCall& call);

  const std::vector<RowCall>& RowCalls() const { return rowCalls_; }
  const std::vector<ProgressCall>& ProgressCalls() const { return progressCalls_; }
  // Every breach of the protocol seen, in order, as a sentence.
  const std::vector<std::string>& Errors() const { return errors_; }
  const RowImage& Image() const { return image_; }

  // From now on rows of 24 and 32 bits are written into a PNG file at path as
  // they arrive, in place of being kept (the image still counts them), with
  // the resolution the record states at the first row. A row that comes
  // before its turn is kept until its turn comes; one that comes after the
  // rows below it were written is left out, with an error. Rows of other
  // depths are kept as before.
  void StreamRows(const std::string& path);
  // Writes the rows still kept in their order, the missing ones white, and
  // ends the file; an image that was kept is written whole. False, with the
  // reason in *error, when the file cannot be written or there are no rows.
  bool FinishStream(PngDensity density, std::string* error);
  // Stops writing rows into the file and closes it as far as it got, so that
  // it can be removed; rows from now on are kept.
  void AbandonStream() { stream_.reset(); }

 private:
  int Begin(const void* data, const RowCall& call);
  int Rows(const void* data, const RowCall& call);
  bool CheckRowArguments(const void* data, const RowCall& call);
  bool CopyPalette(std::vector<uint8_t>* palette);
  void Error(std::string text);
  bool Streaming() const;
  void StreamRow(int32_t number, const uint8_t* bytes);
  bool WriteStreamed(PngStream* stream, const uint8_t* bytes);

  const FilterRecord* record_ = nullptr;
  bool begun_ = false;
  RowImage image_;
  std::vector<RowCall> rowCalls_;
  std::vector<ProgressCall> progressCalls_;
  std::vector<std::string> errors_;
  std::string streamPath_;
  std::unique_ptr<PngStream> stream_;  // null: rows are kept
  int64_t nextStreamed_ = 0;           // the row the stream takes next
  std::vector<uint8_t> rgbRow_;
};
