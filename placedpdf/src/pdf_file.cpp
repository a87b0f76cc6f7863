// SPDX-License-Identifier: GPL-2.0-or-later
#include "pdf_file.h"

#include <goo/gfile.h>

#include <new>
#include <string_view>

#include "placedpdf/errors.h"

namespace {

// Keeps the reference-counted record of an open PDF file, closed by the last release, and searches
// the file's start for the header.
constexpr int kHeaderWindow = 1024;
constexpr std::string_view kHeader = "%PDF-";

}  // namespace

int32_t KeepPdfFile(std::unique_ptr<GooFile> opened, PdfFile** file) {
  auto* record =
      new (std::nothrow) PdfFile{opened.get(), FileBlocks(opened.get(), opened->size()), 1};
  if (!record) return PdfErrNoMemory;
  // Ownership moves only once the record exists; on the return above, opened still closes the
  // file.
  opened.release();
  *file = record;
  return 0;
}

PdfFile* RetainFile(PdfFile* file) {
  ++file->references;
  return file;
}

void ReleaseFile(PdfFile* file) {
  if (!file || --file->references > 0) return;
  delete file->file;
  delete file;
}

bool LooksLikePdf(const PdfFile* file) {
  char head[kHeaderWindow];
  const int size = file->file->read(head, kHeaderWindow, 0);
  // The whole five-byte header must lie in the window, so it can start at offset 1019 at the
  // latest.
  return size > 0 && std::string_view(head, size_t(size)).find(kHeader) != std::string_view::npos;
}
