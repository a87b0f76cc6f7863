// The engine's process-wide set-up, and how it draws a page.
#pragma once

#include <cairo.h>

class Page;
struct EngineDocument;

// Sets up poppler's global parameters once for the life of the process, with
// an error callback that keeps the parser's complaints about damaged files
// quiet: failures travel as the library's error codes.
void StartEngine();

// Draws page of document on cr, its matrix mapping the page as shown (72
// dots per inch, y down) to the target, through the document's cairo output
// device: for the screen, or for printing (with the annotations that are
// printed). False when memory ran out.
bool RenderEnginePage(EngineDocument* document, Page* page, cairo_t* cr, bool printing);
