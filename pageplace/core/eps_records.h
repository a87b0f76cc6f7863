// SPDX-License-Identifier: GPL-2.0-or-later
// The print and PostScript parameter records of one EPS print, byte for
// byte as the library takes them.
#pragma once

#include "placedpdf/placedpdf.h"
#include "platform_win32.h"

// Fills the print parameter record for rangeCount ranges from range on;
// flag sets the values that an EPS print wants.
void InitPrintParams(PdfPrintParams* record, const PdfPageRange* range, int32_t rangeCount,
                     PdfBool flag);

// Fills the PostScript parameter record for printing document with
// printParams, with the filter's cancel and font procedures.
void InitPsParams(PdfPsParams* record, PdfPrintParams* printParams, PdfDocument document);

// The last settings before the print: the font download context, the write
// procedure and the output file; and two print values set for EPS output.
void CompletePrintRecords(PdfPrintParams* printParams, PdfPsParams* psParams,
                          PdfFontDownloadContext context, HMMIO file);
