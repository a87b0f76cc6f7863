// SPDX-License-Identifier: GPL-2.0-or-later
// The page as PostScript in a temporary file of the host's, handed to the
// host as the import's output.
#pragma once

#include "filter_api/filter_record.h"
#include "placedpdf/types.h"

// Prints page pageIndex of document into a new host temporary file, hands
// the file's path to the host and attaches the file's id as tempFileRef.
// Runs inside the caller's frame; on failure it closes what it opened and
// raises the filter's failure, with the status of its own failures stored.
void WritePageEps(FilterRecord* record, PdfDocument document, int32_t pageIndex);
