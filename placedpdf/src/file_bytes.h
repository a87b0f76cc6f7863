// Reads a whole file into memory for the PDF parser.
#pragma once

#include <glib.h>
#include <stdint.h>

// Answers 0 and the file's bytes, or PdfErrFileNotFound, PdfErrFileRead or
// PdfErrNoMemory.
int32_t ReadFileBytes(const char* name, GBytes** bytes);
