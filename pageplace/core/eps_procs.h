// Procedures the library calls while it prints a page for the EPS output.
// The record argument is the print's PdfPsParams.
#pragma once

#include "placedpdf/placedpdf.h"

// Writes count bytes to the output file of the print; answers what mmioWrite
// answers.
int32_t PLACEDPDF_PROC WriteProc(const char* data, int32_t count, void* record);
// True for every font but a Type0 one.
PdfBool PLACEDPDF_PROC FontFilterProc(PdfFont font);
// Streams every font but a Type0 one with the print's download context.
PdfBool PLACEDPDF_PROC FontStreamProc(PdfPsStream stream, PdfFont font, void* record);
// Never cancels.
PdfBool PLACEDPDF_PROC ZeroProc(void);
