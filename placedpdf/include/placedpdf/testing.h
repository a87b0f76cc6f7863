// SPDX-License-Identifier: GPL-2.0-or-later
// Test control of the PDF library: failures on demand, start-up answers and
// counters of live handles. Not for the filters.
#pragma once

#include <stdint.h>

#include "types.h"

// The k-th call (1 = the next one) of the library call named function raises
// error, or, with PlacedTestFailCallNull, answers null (0, false, nothing
// done) instead of doing its work. Each armed failure fires once; several may
// be armed at a time.
PLACEDPDF_API void PlacedTestFailCall(const char* function, int32_t k, int32_t error);
PLACEDPDF_API void PlacedTestFailCallNull(const char* function, int32_t k);
PLACEDPDF_API void PlacedTestClearFailures(void);

// How often the library call named function has been called since the
// library was loaded, failed calls included.
PLACEDPDF_API int32_t PlacedTestCallCount(const char* function);

// What AGMInit, PDFToolKitInit and ADKGetVersion answer from now on; the
// library counts as started exactly when the answers say it did.
PLACEDPDF_API void PlacedTestSetStartup(int32_t agmInit, int32_t toolkitInit, uint32_t version);
// Back to 1, 0 and 0x10000.
PLACEDPDF_API void PlacedTestResetStartup(void);

typedef struct PlacedTestCounts {
  int32_t documents;
  int32_t pages;
  int32_t paths;
  int32_t ports;
  int32_t devices;
  int32_t downloadContexts;
  int32_t frameDepth;  // open exception frames
} PlacedTestCounts;
PLACEDPDF_API PlacedTestCounts PlacedTestGetCounts(void);

// The largest 32-bit surface a raster port's page is drawn on at once, in
// bytes: a raster that needs more is drawn in bands of rows. 0 sets the
// library's own bound again.
PLACEDPDF_API void PlacedTestSetBandBytes(int64_t bytes);
// The band surfaces raster ports have drawn on since the library was loaded.
PLACEDPDF_API int32_t PlacedTestBandSurfaces(void);
