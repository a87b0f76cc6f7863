// Serves putRowsProc and progressProc for the record a command runs on:
// checks every call against the row protocol, logs it, and collects the
// delivered rows into a RowImage.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "filter_api/filter_record.h"
#include "host/host_api.h"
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

 private:
  int Begin(const void* data, const RowCall& call);
  int Rows(const void* data, const RowCall& call);
  bool CheckRowArguments(const void* data, const RowCall& call);
  bool CopyPalette(std::vector<uint8_t>* palette);
  void Error(std::string text);

  const FilterRecord* record_ = nullptr;
  bool begun_ = false;
  RowImage image_;
  std::vector<RowCall> rowCalls_;
  std::vector<ProgressCall> progressCalls_;
  std::vector<std::string> errors_;
};
