// SPDX-License-Identifier: GPL-2.0-or-later
// An opened PDF file, shared by a document handle and the engine's documents
// over it. The engine reads it through its blocks (file_blocks.h) as it needs
// them, each read a positioned read of one block: no offset from a damaged
// file reaches outside the file, and no copy of the whole file is held.
#pragma once

#include <stdint.h>

#include <memory>

#include "file_blocks.h"

class GooFile;

struct PdfFile {
  GooFile* file;
  FileBlocks blocks;  // of file
  int32_t references;
};

// Larger files do not fit the address space next to their parsed objects.
constexpr int64_t kMaxPdfFileBytes = 1 << 30;

// Answers 0 and the opened file with one reference, or PdfErrFileNotFound,
// PdfErrFileRead or PdfErrNoMemory. Each platform opens files its own way.
int32_t OpenPdfFile(const char* name, PdfFile** file);
// Answers 0 and a record of the opened file with one reference, or
// PdfErrNoMemory and the file closed.
int32_t KeepPdfFile(std::unique_ptr<GooFile> opened, PdfFile** file);
PdfFile* RetainFile(PdfFile* file);
// Closes the file with its last reference; null is ignored.
void ReleaseFile(PdfFile* file);

// False when the file does not start like a PDF file (the header may follow
// up to 1024 bytes of other data).
bool LooksLikePdf(const PdfFile* file);
