// SPDX-License-Identifier: GPL-2.0-or-later
// The engine's process-wide set-up, and how it draws a page.
#pragma once

#include <cairo.h>
#include <stdint.h>

class Page;
struct EngineDocument;

// Sets up poppler's global parameters once for the life of the process, with
// an error callback that keeps the parser's complaints about damaged files
// quiet: failures travel as the library's error codes.
void StartEngine();

// Draws page of document on cr, its matrix mapping the page as shown (72
// dots per inch, y down) to the target, through the document's cairo output
// device: for the screen, or for printing (with the annotations that are
// printed). The drawing's work is bounded by a DrawBudget for outputPixels,
// pixelsPerPoint of them in each direction; a print's painting is vector
// output.
// Answers 0, or the error that ended the drawing: PdfErrNoMemory when memory
// ran out or an image was larger than the limits, PdfErrTooComplex when the
// budget was spent.
int32_t RenderEnginePage(EngineDocument* document, Page* page, cairo_t* cr, bool printing,
                         double outputPixels, double pixelsPerPoint);

// How often the engine has met one of its bounds on how deeply a file nests
// (forms in forms, functions in functions, ...), and the error of a call of
// the engine that met one since hitsBefore: PdfErrTooComplex, or 0. What
// lies deeper the engine leaves out, so a result that lacks it fails.
unsigned EngineNestingHits();
int32_t NestingError(unsigned hitsBefore);
