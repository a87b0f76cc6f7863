// SPDX-License-Identifier: GPL-2.0-or-later
// A filter whose file becomes shorter while it reads it, as when another
// process truncates it: its import cuts the file to nothing, reads every
// byte of it that the host mapped, delivers one row made of them and
// answers that it succeeded. Its info command answers a 1 x 1 image. A file
// that begins with "raise" makes the import raise SIGBUS itself instead, a
// bus error that is none of the input's.
#include <signal.h>
#include <string.h>
#include <unistd.h>

#include "filter_api/filter_entry.h"

namespace {

constexpr int32_t kResolution = 2834646;  // 72 dots per inch

int Info(FilterRecord* record) {
  record->width = record->height = 1;
  record->bitsPerPixel = record->rowBitsPerPixel = 24;
  record->xResolution = record->yResolution = kResolution;
  return 1;
}

int Import(FilterRecord* record) {
  if (!record->putRowsProc(record, 0, 0, 0, 0, 0, 0, record->userData)) return 0;
  if (record->fileSize >= 5 && memcmp(record->fileData, "raise", 5) == 0) raise(SIGBUS);
  if (truncate(record->filePath, 0) != 0) {
    record->status = StatusReadError;
    return 0;
  }
  uint8_t row[3] = {};
  for (uint32_t i = 0; i < record->fileSize; ++i) row[i % 3] ^= record->fileData[i];
  return record->putRowsProc(row, 0, 0, 1, 1, 3, 100, record->userData) ? 1 : 0;
}

}  // namespace

int WINAPI FilterEntry(uint32_t command, FilterRecord* record) {
  switch (command) {
    case CmdGetInfo:
      return Info(record);
    case CmdImport:
      return Import(record);
    default:
      return 1;
  }
}
