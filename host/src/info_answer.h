// SPDX-License-Identifier: GPL-2.0-or-later
// The info answer the host's own filters give, in the record's fields.
#pragma once

#include <stdint.h>

#include "filter_api/filter_record.h"

struct PictureInfo {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 0;
  int32_t xResolution = 0;  // dots per kilometre
  int32_t yResolution = 0;
};

// Fills size, depth (also as the row depth), resolution and the four answer
// values; the palette fields are the caller's.
void SetInfoAnswer(FilterRecord& record, const PictureInfo& info);

// Dots per kilometre, rounded; 0 for a resolution that is no positive number
// or does not fit.
int32_t DotsPerKilometre(double dotsPerInch);
