// The path, document and page a command works on, opened inside the
// command's frame and released after it.
#pragma once

#include <stdint.h>

#include "filter_api/filter_record.h"
#include "placedpdf/types.h"

struct OpenedPage {
  PdfPath path;
  PdfDocument document;
  PdfPage page;
};

// Opens filePath with the authorisation callback; a null answer raises the
// filter's failure. Runs inside the caller's frame; what was acquired stays
// in *opened, whose page stays null.
void OpenDocument(const char* filePath, PdfAuthProc authorise, OpenedPage* opened);

// Opens filePath with the authorisation callback and acquires page
// pageIndex; a null answer at any step raises the filter's failure. Runs
// inside the caller's frame; what was acquired stays in *opened.
void OpenPage(const char* filePath, PdfAuthProc authorise, int32_t pageIndex, OpenedPage* opened);

// Releases the path handle, then the page, then the document, each that was
// acquired. A failing release is mapped into record->status.
void ReleaseOpenedPage(OpenedPage* opened, FilterRecord* record);
