// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up and shut-down of the PDF library, and the procedures the filter
// hands it: the allocator pair of its drawing calls and the procedures it
// calls while it prints a page for the EPS output.
#pragma once

#include "placedpdf/placedpdf.h"

// Starts both halves of the library and checks its version. On any failure,
// a raise included, whatever was started is shut down again, so that a later
// call can try afresh.
bool StartLibrary();

// Shuts the library down: the drawing half, then the documents half.
void StopLibrary();

// The allocator pair handed to the library's drawing calls.
extern const PdfMemoryProcs memoryProcs;

// The print's procedures; the record argument is the print's PdfPsParams.
// WriteProc writes count bytes to the output file of the print and answers
// what mmioWrite answers.
int32_t PLACEDPDF_PROC WriteProc(const char* data, int32_t count, void* record);
// True for every font but a Type0 one.
PdfBool PLACEDPDF_PROC FontFilterProc(PdfFont font);
// Streams every font but a Type0 one with the print's download context.
PdfBool PLACEDPDF_PROC FontStreamProc(PdfPsStream stream, PdfFont font, void* record);
// Never cancels.
PdfBool PLACEDPDF_PROC ZeroProc(void);
