// SPDX-License-Identifier: GPL-2.0-or-later
#include "info_answer.h"

#include <math.h>

// Fills a record's info answer from a picture's measurements, and converts resolutions to the unit
// it uses.
void SetInfoAnswer(FilterRecord& record, const PictureInfo& info) {
  record.width = info.width;
  record.height = info.height;
  record.bitsPerPixel = info.bitsPerPixel;
  record.rowBitsPerPixel = info.bitsPerPixel;
  record.xResolution = info.xResolution;
  record.yResolution = info.yResolution;
  record.infoA = 1;
  record.infoB = 1;
  record.infoC = 0;
  record.infoD = 1;
}

int32_t DotsPerKilometre(double dotsPerInch) {
  constexpr double kDotsPerKilometrePerDpi = 39370.07874015748;
  double dots = dotsPerInch * kDotsPerKilometrePerDpi;
  // Written as a negation so that NaN, which fails every comparison, also gives 0. 300 dpi becomes
  // 11811023.6 and is rounded to 11811024.
  if (!(dots > 0) || dots >= INT32_MAX) return 0;
  return int32_t(lround(dots));
}
