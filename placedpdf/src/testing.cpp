/*
 * Answers how many handles of each kind are registered at the moment, together with the current
 * frame depth.
 */
#include "placedpdf/testing.h"

#include "device.h"
#include "document.h"
#include "fonts.h"
#include "frames_internal.h"
#include "page.h"
#include "path.h"

PlacedTestCounts PlacedTestGetCounts(void) {
  return {Documents().Count(), Pages().Count(),   Paths().Count(),
          Ports().Count(),     Devices().Count(), DownloadContexts().Count(),
          FrameDepth()};
}
