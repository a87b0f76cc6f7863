// A whole file read into memory for the PDF parser, shared by a document
// handle and the engine's document over it.
#pragma once

#include <stddef.h>
#include <stdint.h>

struct FileBytes {
  char* data;
  size_t size;
  int32_t references;
};

// Answers 0 and the file's bytes with one reference, or PdfErrFileNotFound,
// PdfErrFileRead or PdfErrNoMemory.
int32_t ReadFileBytes(const char* name, FileBytes** bytes);
FileBytes* RetainBytes(FileBytes* bytes);
// Frees the bytes with their last reference; null is ignored.
void ReleaseBytes(FileBytes* bytes);

// False when the bytes do not start like a PDF file (the header may follow
// up to 1024 bytes of other data).
bool LooksLikePdf(const FileBytes* bytes);
