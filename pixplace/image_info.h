// The info answer of an EPS file of the image editor, read from its
// PostScript header.
#pragma once

struct FilterRecord;

// Fills width, height, depth, resolution and palette of the record and sets
// the module values; on failure stores a status and returns 0.
int ReadImageInfo(FilterRecord* record);
