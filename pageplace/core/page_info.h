// The info answer of a page at the chosen preview resolution.
#pragma once

#include "filter_api/filter_record.h"
#include "module_state.h"
#include "placedpdf/types.h"

// Fills the info answer; runs inside the caller's frame.
void FillPageInfo(FilterRecord* record, PdfPage page, const PageSelection* selection);

// The page's crop box transformed by matrix.
PdfFixedRect PageBox(PdfPage page, const PdfFixedMatrix& matrix);
