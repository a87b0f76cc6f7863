// SPDX-License-Identifier: GPL-2.0-or-later
// The reader that scales the whole stored image down to the size of the
// host's rectangle by nearest neighbour, with integer accumulators: each
// delivered row shows the last stored row of its band, each delivered
// pixel the last stored pixel of its span.
#pragma once

#include <stdint.h>

#include "eps_filter.h"

class CPEPSResample : public CPEPSFilter {
 public:
  explicit CPEPSResample(FilterRecord* record) : CPEPSFilter(record) {}

  // Reads one whole stored row and writes count bytes of it scaled; the bit
  // offset is not used.
  int ReadRow(uint8_t* buffer, uint32_t count, uint32_t bitOffset) override;
  int Transfer() override;

 private:
  bool DepthSupported() const;
  bool ReadStoredRow(uint8_t* stored);
  bool ScaleBits(uint8_t* buffer, uint32_t count, const uint8_t* stored);
  bool ScalePixels(uint8_t* buffer, uint32_t count, const uint8_t* stored);
};
