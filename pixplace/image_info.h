// SPDX-License-Identifier: GPL-2.0-or-later
// The info answer of an EPS file of the image editor, read from its
// PostScript header.
#pragma once

#include <stdint.h>

class CPEPSStream;
struct FilterRecord;

// Finds the creator comment from the stream's position on and reads the
// writer's version; fails with StatusNotRecognized, StatusReadError or, for
// a version below 7, StatusUnsupported. Sets no module values.
int ReadCreatorVersion(FilterRecord* record, CPEPSStream* stream, int32_t* version);

// Fills width, height, depth, resolution and palette of the record and sets
// the module values; on failure stores a status and returns 0.
int ReadImageInfo(FilterRecord* record);
