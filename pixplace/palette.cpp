// SPDX-License-Identifier: GPL-2.0-or-later
#include "palette.h"

#include "filter_api/filter_record.h"
#include "filter_memory/filter_memory.h"

// Chooses a grey palette's size from the depth and keeps a block of three bytes per entry attached
// to the record until ReleasePalette frees it.
int32_t PaletteEntries(int32_t bitsPerPixel) {
  if (bitsPerPixel == 8) return 256;
  if (bitsPerPixel == 1) return 2;
  return 0;
}

// Entry i of n is the grey level i * 255 / (n - 1): a ramp from black to white.
static void FillGreyRamp(uint8_t* palette, int32_t entries) {
  for (int32_t i = 0; i < entries; ++i) {
    // Two entries give 0 and 255; with 256 the level equals i. A single entry would divide by 0,
    // but PaletteEntries yields only 0, 2 or 256.
    uint8_t level = static_cast<uint8_t>(i * 255 / (entries - 1));
    palette[3 * i] = palette[3 * i + 1] = palette[3 * i + 2] = level;
  }
}

bool AttachPalette(FilterRecord* record, int32_t entries) {
  if (entries == 0) {
    ReleasePalette(record);
    record->paletteSize = 0;
    return true;
  }
  uint8_t* palette = record->palette;
  if (!palette || record->paletteSize != entries) {
    palette = static_cast<uint8_t*>(FilterMalloc(3 * static_cast<size_t>(entries), "palette"));
    if (!palette) return false;
    // The old block goes only once the new one exists.
    ReleasePalette(record);
  }
  FillGreyRamp(palette, entries);
  record->palette = palette;
  record->paletteSize = entries;
  return true;
}

void ReleasePalette(FilterRecord* record) {
  if (!record->palette) return;
  FilterFree(record->palette);
  record->palette = nullptr;
}
