// SPDX-License-Identifier: GPL-2.0-or-later
#include "eps_records.h"

#include <string.h>

#include "library_startup.h"

namespace {

// Fills the two parameter records of an EPS print in stages. The Init functions zero a record and
// set what is known early; CompletePrintRecords then adds the font context and output file, so it
// must run last. Print values are written by byte offset through Put, and the records keep
// pointers to the ranges and to each other, which must stay valid while printing.
constexpr float kPrintScalePercent = 100.0f;

template <class Value>
void Put(PdfPrintParams* record, size_t offset, Value value) {
  // The offsets passed in count from the start of the record; this stops the build if the fields
  // before options change their layout.
  static_assert(offsetof(PdfPrintParams, options) == 12);
  memcpy(reinterpret_cast<uint8_t*>(record) + offset, &value, sizeof value);
}

void PutWord(PdfPrintParams* record, size_t offset, int16_t value) { Put(record, offset, value); }
void PutLong(PdfPrintParams* record, size_t offset, int32_t value) { Put(record, offset, value); }

}  // namespace

void InitPrintParams(PdfPrintParams* record, const PdfPageRange* range, int32_t rangeCount,
                     PdfBool flag) {
  int16_t set = flag ? 1 : 0;
  memset(record, 0, sizeof *record);
  record->size = sizeof *record;
  record->ranges = range;
  record->rangeCount = rangeCount;
  PutWord(record, 14, 1);
  PutWord(record, 16, 1);
  PutLong(record, 20, 1);
  PutWord(record, 24, set);
  PutWord(record, 26, 2);
  PutWord(record, 48, 1);
  PutWord(record, 54, set);
  PutWord(record, 56, 1);
  PutWord(record, 58, set);
  PutWord(record, 62, set);
  Put(record, 68, kPrintScalePercent);
  PutWord(record, 76, 1);
  PutWord(record, 80, set);
}

void InitPsParams(PdfPsParams* record, PdfPrintParams* printParams, PdfDocument document) {
  memset(record, 0, sizeof *record);
  record->size = sizeof *record;
  record->document = document;
  record->printParams = printParams;
  record->cancel = ZeroProc;
  record->fontFilter = FontFilterProc;
  record->fontStream = FontStreamProc;
}

void CompletePrintRecords(PdfPrintParams* printParams, PdfPsParams* psParams,
                          PdfFontDownloadContext context, HMMIO file) {
  psParams->fontContext = context;
  psParams->write = WriteProc;
  psParams->clientFile = file;
  PutLong(printParams, 20, 1);
  // Overrides the value InitPrintParams derived from flag: with flag 1, offset 58 goes from 1 to
  // 0.
  PutWord(printParams, 58, 0);
}
