// One call of PDDocPrintPages: the pages, their fonts, the stream of font
// entries and the PostScript as the renderer writes it.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "document.h"
#include "fonts.h"
#include "page_shape.h"
#include "placedpdf/records.h"

struct PrintPage {
  int index;
  PageShape shape;
};

struct PrintJob {
  PdfPsParams* params = nullptr;
  PdfDocumentRec* document = nullptr;  // busy while the job lives
  std::vector<PrintPage> pages;
  std::vector<PdfFontRec*> fonts;
  PdfPsStreamRec* stream = nullptr;
  std::string rendered;
  bool renderFailed = false;
};

// Answers 0 and a job for valid parameters, or the error that refuses them.
int32_t MakePrintJob(PdfPsParams* params, PrintJob** job);
// Finds the fonts of the pages and makes the stream the font procedures
// write into.
int32_t PrepareFonts(PrintJob* job);
// Renders every page into job->rendered, asking the cancel procedure before
// each.
int32_t RenderPages(PrintJob* job);
// Releases the job and every handle it made; a null job is ignored.
void DestroyPrintJob(PrintJob* job);
