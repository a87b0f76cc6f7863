// SPDX-License-Identifier: GPL-2.0-or-later
// A small filter for testing the host: it answers the info command from its
// one-line input, delivers rows in the order the input asks for, and, if
// asked, writes an output file through the host's temporary files.
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "filter_api/filter_entry.h"
#include "filter_api/host_services.h"
#include "test_image.h"

namespace {

// Serves the host's commands on one FilterRecord, which carries the palette and the temporary
// file's id from call to call. An import parses the input again instead of relying on an earlier
// info command, makes a begin call, delivers the rows and may attach an output file. Filling in
// the info a second time leaks nothing, because the old palette is freed first; the palette must
// therefore be null or come from malloc.
void FreePalette(FilterRecord* record) {
  free(record->palette);
  record->palette = nullptr;
  record->paletteSize = 0;
}

bool FillInfo(FilterRecord* record, TestImage* image) {
  if (!record->fileData || !ParseTestImage(record->fileData, record->fileSize, image)) {
    record->status = StatusNotRecognized;
    return false;
  }
  record->infoA = record->infoB = record->infoD = 1;
  record->infoC = 0;
  record->width = image->width;
  record->height = image->height;
  record->bitsPerPixel = record->rowBitsPerPixel = image->depth;
  record->xResolution = record->yResolution = kTestResolution;
  FreePalette(record);
  int entries = TestPaletteEntries(*image);
  if (entries) {
    // Three bytes per entry, while paletteSize counts entries: 256 entries take 768 bytes.
    record->palette = (uint8_t*)malloc(entries * 3);
    if (!record->palette) {
      record->status = StatusNoMemory;
      return false;
    }
    for (int i = 0; i < entries * 3; ++i) record->palette[i] = TestPaletteByte(i / 3, i % 3);
    record->paletteSize = entries;
  }
  return true;
}

// With a height of 2, backward order gives n = 0 row 1 and n = 1 row 0.
int RowNumber(const TestImage& image, int n) {
  return image.order == kRowsBackward ? image.height - 1 - n : n;
}

bool DeliverRows(FilterRecord* record, const TestImage& image) {
  int rowBytes = TestRowBytes(image);
  // Only the single call pads rows to four bytes: 9 bytes become (9 + 3) & ~3 = 12, and the 3
  // spare bytes keep the filler 0xEE.
  int stride = image.order == kRowsInOneCall ? (rowBytes + 3) & ~3 : rowBytes;
  std::vector<uint8_t> rows((size_t)stride * image.height, 0xEE);
  for (int n = 0; n < image.height; ++n) {
    for (int j = 0; j < rowBytes; ++j) rows[(size_t)n * stride + j] = TestPixelByte(n, j);
  }
  if (image.order == kRowsInOneCall) {
    return record->putRowsProc(rows.data(), 0, 0, image.height, image.width, stride, 50,
                               record->userData) != 0;
  }
  for (int n = 0; n < image.height; ++n) {
    // Rounds n * 100 / height to the nearest integer: of 3 rows, n = 2 gives 403 / 6 = 67.
    int percent = (n * 200 + image.height) / (2 * image.height);
    record->putRowsProc(&rows[(size_t)n * stride], RowNumber(image, n), 0, 1, image.width, stride,
                        percent, record->userData);
  }
  return true;
}

bool WriteOutputFile(FilterRecord* record) {
  HostServices* services = record->services;
  TempFileId* id = (TempFileId*)calloc(1, sizeof(TempFileId));
  if (!id) return false;
  // Stored before the file is created, so that Release frees the id whichever later step fails.
  record->tempFileRef = id;
  HMMIO file = services->CreateTempFile(id, 0);
  if (!file) {
    record->status = StatusCreateFile;
    return false;
  }
  char path[260] = {};
  bool ok = services->WriteTempFile(file, kTestOutputText, strlen(kTestOutputText)) != 0;
  if (ok && !services->GetTempFilePath(*id, path, sizeof path)) {
    record->status = StatusOutputPath;
    ok = false;
  }
  if (ok) ok = services->AttachOutputFile(record->hostContext, *id, path, strlen(path)) != 0;
  // Reached whether or not the steps above succeeded, so the handle is closed either way.
  services->CloseTempFile(file);
  return ok;
}

int Import(FilterRecord* record) {
  TestImage image;
  if (!FillInfo(record, &image)) return 0;
  // The begin call passes the record itself in place of pixels; a zero answer ends the import
  // before any row.
  if (!record->putRowsProc(record, 0, 0, 0, 0, 0, 0, record->userData)) return 0;
  bool ok = DeliverRows(record, image);
  if (ok && image.tempFile) ok = WriteOutputFile(record);
  if (record->progressProc) record->progressProc(100, record->progressData);
  return ok ? 1 : 0;
}

// Both pointers are cleared, so a second release does nothing.
int Release(FilterRecord* record) {
  FreePalette(record);
  if (record->tempFileRef) {
    TempFileId* id = (TempFileId*)record->tempFileRef;
    record->services->ReleaseTempFile(*id);
    free(id);
    record->tempFileRef = nullptr;
  }
  return 1;
}

}  // namespace

int WINAPI FilterEntry(uint32_t command, FilterRecord* record) {
  TestImage image;
  switch (command) {
    case CmdGetInfo:
      return FillInfo(record, &image) ? 1 : 0;
    case CmdImport:
      return Import(record);
    case CmdRelease:
      return Release(record);
    default:
      return 1;
  }
}
