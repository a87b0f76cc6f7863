// SPDX-License-Identifier: GPL-2.0-or-later
#include "placedpdf/testing.h"

#include "device.h"
#include "document.h"
#include "fonts.h"
#include "frames_internal.h"
#include "page.h"
#include "path.h"
#include "port_surface.h"

// Lets tests read the library's inner counts, such as live handles, frame depth and band surfaces
// made, and set the band size in bytes, by forwarding to their owners.
PlacedTestCounts PlacedTestGetCounts(void) {
  return {Documents().Count(), Pages().Count(),   Paths().Count(),
          Ports().Count(),     Devices().Count(), DownloadContexts().Count(),
          FrameDepth()};
}

void PlacedTestSetBandBytes(int64_t bytes) { SetBandBytes(bytes); }

int32_t PlacedTestBandSurfaces(void) { return BandSurfacesMade(); }
