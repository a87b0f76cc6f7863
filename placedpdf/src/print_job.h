// SPDX-License-Identifier: GPL-2.0-or-later
// One call of PDDocPrintPages: the pages, their fonts, the stream of font
// entries, and the editor the renderer's PostScript goes through on its way
// to the client's write procedure.
#pragma once

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "document.h"
#include "dsc_edit.h"
#include "fonts.h"
#include "page_shape.h"
#include "placedpdf/records.h"

struct PrintPage {
  int index;
  Page* page;  // the engine's
  PageShape shape;
};

struct PrintJob {
  PdfPsParams* params = nullptr;
  PdfDocumentRec* document = nullptr;  // busy while the job lives
  std::vector<PrintPage> pages;
  std::vector<PdfFontRec*> fonts;
  PdfPsStreamRec* stream = nullptr;
  std::unique_ptr<DscEditor> editor;
  int32_t writeError = 0;  // the editor's or the client's, which stopped the renderer
};

// Answers 0 and a job for valid parameters, or the error that refuses them.
int32_t MakePrintJob(PdfPsParams* params, PrintJob** job);
// Finds the fonts of the pages and makes the stream the font procedures
// write into.
int32_t PrepareFonts(PrintJob* job);
// Renders every page through job->editor, asking the cancel procedure
// before each, and finishes the editor.
int32_t RenderPages(PrintJob* job);
// Releases the job and every handle it made; a null job is ignored.
void DestroyPrintJob(PrintJob* job);
