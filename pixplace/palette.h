// SPDX-License-Identifier: GPL-2.0-or-later
// The palette that the info answer carries for 1-bit and 8-bit images.
#pragma once

#include <stdint.h>

struct FilterRecord;

// Entries of the palette for an image of bitsPerPixel bits: 256 grey levels
// for 8 bits, black and white for 1 bit, none otherwise.
int32_t PaletteEntries(int32_t bitsPerPixel);

// Attaches the palette of entries entries to the record. A block already
// attached with that many entries is kept, so a pointer the host holds stays
// valid; a block of another size is freed. Fails only when no block can be
// allocated, leaving the record as it was.
bool AttachPalette(FilterRecord* record, int32_t entries);

// Frees the attached palette and clears the field.
void ReleasePalette(FilterRecord* record);
