// SPDX-License-Identifier: GPL-2.0-or-later
// The page with unembedded fonts and a JPEG 2000 image, placed again and
// again in one process under valgrind's memory checker, with a leak search
// after each placement. Each placement may lose only what the suppression
// file names (blocks fontconfig and cairo keep for the process), and no
// later placement may lose more than the one before it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <valgrind/memcheck.h>

#include <string>
#include <vector>

#include "filter_driver.h"
#include "fonts_jpx_page.h"
#include "temp_folder.h"

namespace {

struct Losses {
  unsigned long lost;        // definitely or indirectly, outside the suppressions
  unsigned long suppressed;  // definitely, in blocks the suppression file names
};

Losses LossesSoFar() {
  VALGRIND_DO_QUICK_LEAK_CHECK;
  unsigned long lost = 0, suppressed = 0;
  [[maybe_unused]] unsigned long dubious = 0, reachable = 0;
  VALGRIND_COUNT_LEAKS(lost, dubious, reachable, suppressed);
  return {lost, suppressed};
}

void Place(FilterDriver& driver, const std::string& path) {
  std::unique_ptr<FilterRecord> record = driver.RecordForPath(path);
  EXPECT_EQ(driver.Call(CmdImport, record.get()), 1) << "status " << record->status;
  EXPECT_EQ(driver.Call(CmdRelease, record.get()), 1);
}

TEST(RepeatedPlacements, LoseNoMoreEachTime) {
  ASSERT_TRUE(RUNNING_ON_VALGRIND) << "for valgrind's memory checker only";
  TempFolder folder;
  const std::string pdf = folder.Path("page.pdf");
  std::string error;
  ASSERT_TRUE(WriteFontsJpxPage(pdf, &error)) << error;
  FilterDriver driver;
  ASSERT_TRUE(driver.Load(PAGEPLACE_LIBRARY)) << driver.Error();

  std::vector<Losses> after;
  for (int placement = 1; placement <= 4; ++placement) {
    Place(driver, pdf);
    after.push_back(LossesSoFar());
  }
  // The first placement loses what one print loses and what the libraries
  // set up once (the children of fontconfig's suppressed block count as
  // lost indirectly). A later print can lose less, when cairo finds a font
  // of an earlier print still in its caches, but never more.
  std::string perPlacement = std::to_string(after[0].suppressed);
  for (size_t i = 1; i < after.size(); ++i) {
    const unsigned long loss = after[i].suppressed - after[i - 1].suppressed;
    EXPECT_EQ(after[i].lost, after[0].lost) << "placement " << i + 1;
    EXPECT_LE(loss, after[0].suppressed) << "placement " << i + 1;
    perPlacement += " " + std::to_string(loss);
  }
  RecordProperty("suppressed_bytes_per_placement", perPlacement);
}

}  // namespace
