// SPDX-License-Identifier: GPL-2.0-or-later
// The core's command drivers and the steps they share. Each driver returns
// FilterEntry's result: 1 when the command succeeded, 0 when it failed (the
// reason in status).
#pragma once

#include <stdint.h>

#include "filter_api/filter_record.h"
#include "module_state.h"
#include "placedpdf/types.h"

int DoGetInfo(FilterRecord* record, PageSelection* selection);
int DoImport(FilterRecord* record, PageSelection* selection);
// Lets the host drop the output file and forgets the password; returns 1.
int DoRelease(FilterRecord* record);
// Hands the attached output file's id to ReleaseTempFile and frees its block.
void ReleaseOutputFile(FilterRecord* record);

// The path, document and page a command works on, opened inside the
// command's frame and released after it.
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

// Fills the info answer of a page at the chosen preview resolution; runs
// inside the caller's frame.
void FillPageInfo(FilterRecord* record, PdfPage page, const PageSelection* selection);
