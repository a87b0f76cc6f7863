// SPDX-License-Identifier: GPL-2.0-or-later
// One import of an EPS file already in memory, through the filter's
// FilterEntry with a host that only counts rows, and the same rows read by
// the plain decoder: one ReadHexByte call per byte, as the rule reads.
#pragma once

#include <stdint.h>

#include <vector>

#include "eps_inputs.h"
#include "host/filter_library.h"

// GetInfo, Import and Release on a new record; true when the import
// succeeded and delivered as many rows as its frame asks for.
bool ImportCountingRows(const FilterLibrary& pixplace, const EpsCase& c,
                        std::vector<uint8_t>& file);

// Reads every stored row the import shows (all of them for a reduction),
// after passing over the rows above a crop byte by byte.
bool DecodePlainly(const EpsCase& c, const std::vector<uint8_t>& file);
